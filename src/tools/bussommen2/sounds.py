"""The sounds of bus sums: the house's applause for a right answer, and two low organ chords for a wrong one."""

from shared_sounds import applause, wrongOrgan

__all__ = ["applause", "wrongOrgan"]
