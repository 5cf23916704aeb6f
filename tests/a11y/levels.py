"""The cycles of the birth date the checks start with (18 February 1982), as the chart truncates
them, to check the levels a screen reader is given."""
import datetime
import math

BIRTH = datetime.date(1982, 2, 18)
PERIODS = (23, 28, 33, 38)


def model_levels(offset):
    """The four cycles and their average at a day offset, truncated as the chart truncates them."""
    cycles = [math.trunc(100 * math.sin(2 * math.pi * offset / t)) for t in PERIODS]
    return cycles + [math.trunc(sum(cycles) / 4)]


def near(levels, day, birth=BIRTH):
    """Whether levels lie within a point of the model's for the day. The chart counts whole days
    between the full values, the two fields' times of day included, so its offset is the days
    between the dates or one less."""
    days = (day - birth).days
    return levels is not None and any(
        all(abs(a - b) <= 1 for a, b in zip(levels, model_levels(offset)))
        for offset in (days, days - 1))
