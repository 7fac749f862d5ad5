"""The sounds of either-or: a tick for a right spelling and the house's organ chord for a wrong one."""

from shared_sounds import tick, wrongOrgan

__all__ = ["tick", "wrongOrgan"]
