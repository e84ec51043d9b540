"""Turns the scores and recipes of data/sound into the clips that the game plays. See docs/sound.md."""
