/*
 * Defines an empty class that stands without any include.
 */
#pragma once
class TUserListPanel {};
