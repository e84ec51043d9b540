"""The lines of data/text."""

from .files import SourceError


def translations(name, read_table):
    """Maps each language to the words of the text `<file>.<key>`. `read_table` loads a YAML file of the data folder."""
    file, _, key = name.partition(".")
    table = read_table(f"text/{file}.yaml")
    if key not in table:
        raise SourceError(f"text/{file}.yaml has no text '{key}'")
    return table[key]
