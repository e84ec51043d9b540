"""What the art build and the sound build share."""
