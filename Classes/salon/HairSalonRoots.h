#pragma once
// The salon's constant hair tables: where each strand is rooted (design units) and the
// style every visit starts from. Front rows first, then back rows; row i belongs to
// strand i of its side.
#include <cstddef>

struct SalonPoint {
    double x, y;
};

struct SalonStyleRow {
    float rotation; // degrees, clockwise from straight up
    double length;  // vertical scale as a multiple of POSY
    int type;       // 1 straight, 2 curl, 3 soft curl
};

constexpr std::size_t kSalonFrontRootCount = 201;
constexpr std::size_t kSalonBackRootCount = 81;

extern const SalonPoint kSalonFrontRoots[kSalonFrontRootCount];
extern const SalonPoint kSalonBackRoots[kSalonBackRootCount];
extern const SalonStyleRow kSalonFrontStyle[kSalonFrontRootCount];
extern const SalonStyleRow kSalonBackStyle[kSalonBackRootCount];
