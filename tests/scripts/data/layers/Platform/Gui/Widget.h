#pragma once
// A header without a source file of its own: it belongs to its folder's target.
