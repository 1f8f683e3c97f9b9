"""The four airports seen through the terminal's glass wall."""
