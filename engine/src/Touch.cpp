/*
 * Converts the stored current, previous and start points through the director on each call,
 * leaving the stored points unchanged.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

namespace eng {

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(m_point); }

Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(m_prev); }

Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(m_start); }

} // namespace eng
