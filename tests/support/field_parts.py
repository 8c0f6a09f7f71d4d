"""The one flood fill the screenshot tests read pieces with."""


def side_connected(cells):
    """The cells split into groups that touch by sides, each a set."""
    left = set(cells)
    while left:
        todo, part = [left.pop()], set()
        while todo:
            x, y = todo.pop()
            part.add((x, y))
            for c in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if c in left:
                    left.remove(c)
                    todo.append(c)
        yield part
