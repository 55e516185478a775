"""The drawn numerals, one module per system (or per family of systems that share a
construction). Each module draws its signs with strokes.Shape in design units: the
baseline is y = 0 and a digit stands 1000 units high; the generator scales each run as a
whole to its row, so signs drawn in the same units share size, weight and baseline.

Each module says in its docstring which of its designs follow a published form and
which are the program's own, made after the system's idea.
"""
