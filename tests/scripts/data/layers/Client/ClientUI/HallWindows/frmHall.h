/*
 * Defines an empty class and needs no other header.
 */
#pragma once
class TfrmHall {};
