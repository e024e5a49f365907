/*
 * Declares an empty window type, enough for including files to name it.
 */
#pragma once
struct PkResultWindow {};
