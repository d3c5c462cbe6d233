#pragma once
// A window whose parts see it through interfaces only.
class TfrmRoom {};
