#pragma once

#include <algorithm>

// The middle of a run of figures (the upper one of the two middles when
// their number is even); 0 when there are none.
template <typename Figures>
double median(Figures figures)
{
    if (figures.empty())
        return 0;
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}
