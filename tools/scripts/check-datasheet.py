#!/usr/bin/env python3
"""check-datasheet.py [ROOT]: holds the games, and the template that new-game.sh copies, to two rules of
docs/adding-a-game.md, and prints one line for each place that breaks one:

- every public field of a class or struct in a game's own headers (games/<id>/*.h) has a doc comment: a `///`
  line right above it, or a `///<` after it. One comment may head a paragraph of fields, with no blank line
  between them, that it describes together;
- the tags of app/content/Tags.h are written through those names: no game writes one of their strings as a
  literal, except as a node's name.

It reads the headers with a few patterns, not as a compiler would, and knows the shapes that clang-format
gives them. It fails when it finds anything. ROOT is the source tree, by default this repository.
"""

import os
import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
TEMPLATE = Path("tools/new-game/template")

STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
# A string literal, as `kPalla = "Palla"` writes it in Tags.h.
TAG = re.compile(r'inline\s+constexpr\s+const\s+char\s*\*\s*(\w+)\s*=\s*"([^"]*)"')
# `child("Palla")` names a node, which is no tag.
NODE_NAME = re.compile(r'\bchild\(\s*$')
RECORD = re.compile(r'\b(class|struct|union)\s+\w+(\s+final)?(\s*:[^;]*)?$')
ACCESS = re.compile(r"(public|protected|private)\s*:(?!:)")
NOT_A_FIELD = re.compile(r'^(using|friend|typedef|enum|class|struct|union|static_assert|template)\b|\boperator\b')


def without_templates(text):
    """`std::function<void(int)> f` as `std::function f`, so that its brackets do not read as a function."""
    previous = None
    while previous != text:
        previous = text
        text = re.sub(r"<[^<>;{}]*>", "", text)
    return text


def head_of(statement):
    """A declaration up to its initialiser: a function's has brackets, a field's has none."""
    return re.split(r"(?<![=!<>])=(?!=)|\{", without_templates(statement), maxsplit=1)[0]


def code_and_docs(source):
    """Each line's code without comments or strings' contents, and which lines are doc comments or end in
    one."""
    code, docs, trailing = [], set(), set()
    in_block = False
    for number, line in enumerate(source.split("\n"), 1):
        text = STRING.sub('""', line)
        out = ""
        while text:
            if in_block:
                end = text.find("*/")
                if end < 0:
                    text = ""
                    break
                text, in_block = text[end + 2:], False
                continue
            line_comment, block = text.find("//"), text.find("/*")
            if line_comment >= 0 and (block < 0 or line_comment < block):
                comment = text[line_comment:]
                if comment.startswith("///<"):
                    trailing.add(number)
                elif comment.startswith("///") and not out.strip():
                    docs.add(number)
                out += text[:line_comment]
                break
            if block >= 0:
                if text[block:].startswith("/**") and not text[:block].strip():
                    docs.add(number)
                out += text[:block]
                text, in_block = text[block + 2:], True
                continue
            out += text
            break
        if in_block and number in docs:
            docs.add(number + 1)
        code.append(out)
    return code, docs, trailing


def closing_brace(text, i):
    """The index just past the brace that closes the one at `i`."""
    depth = 0
    for j in range(i, len(text)):
        depth += {"{": 1, "}": -1}.get(text[j], 0)
        if depth == 0:
            return j + 1
    return len(text)


def past_function(text, j):
    """The index past a function whose first brace closed at `j`: braces of a constructor's initialisers
    go on to more of them, or to its body."""
    while True:
        k = j
        while k < len(text) and text[k].isspace():
            k += 1
        if k < len(text) and text[k] == ",":
            k = text.find("{", k)
            if k < 0:
                return len(text)
        if k >= len(text) or text[k] != "{":
            return j
        j = closing_brace(text, k)


def undocumented_fields(path):
    """(line, name) of each public field below a class or a struct that has no doc comment."""
    code, docs, trailing = code_and_docs(path.read_text())
    text = "\n".join(code)
    # One [kind, access, hidden] for each brace that is open: kind is "record" or "block" (a namespace).
    scopes = [["block", None, False]]
    statement, start = "", 0
    last_field_end, last_field_documented = -1, False
    found = []

    def line_at(i):
        return text.count("\n", 0, i) + 1

    def end_statement(number):
        nonlocal statement, last_field_end, last_field_documented
        declaration = statement.strip()
        statement = ""
        if scopes[-1][:2] != ["record", "public"] or not declaration:
            return
        head = head_of(declaration)
        if NOT_A_FIELD.search(declaration) or "(" in head:
            return
        # A heading comment goes on down its paragraph; one after a field is that field's alone.
        headed = start - 1 in docs or (last_field_end == start - 1 and last_field_documented)
        documented = headed or any(n in trailing for n in range(start, number + 1))
        if not documented:
            name = re.findall(r"(\w+)\s*(?:\[[^\]]*\])?\s*$", head.strip())
            found.append((start, name[0] if name else head.strip()))
        last_field_end, last_field_documented = number, headed

    i = 0
    while i < len(text):
        char = text[i]
        if not statement.strip():
            if char.isspace():
                statement += char
                i += 1
                continue
            start = line_at(i)
            access = ACCESS.match(text, i)
            if scopes[-1][0] == "record" and access:
                if not scopes[-1][2]:
                    scopes[-1][1] = access.group(1)
                i = access.end()
                continue
        if char == "{":
            before = without_templates(statement).strip()
            if re.search(r"\bnamespace\b", before) or before.startswith('extern ""'):
                scopes.append(["block", None, False])
                statement = ""
            elif RECORD.search(before) and not re.search(r"\benum\b", before):
                # A record declared where its outer one is private is as private as it is.
                hidden = scopes[-1][0] == "record" and scopes[-1][1] != "public"
                access = "public" if re.search(r"\b(struct|union)\b", before) and not hidden else "private"
                scopes.append(["record", access, hidden])
                statement = ""
                last_field_end = -1
            else:
                # A body or an initialiser, which holds nothing to check.
                after = closing_brace(text, i)
                if "(" in head_of(statement):
                    i = past_function(text, after)
                    statement = ""
                    continue
                statement += "{}"
                i = after
                continue
        elif char == "}":
            if len(scopes) > 1:
                scopes.pop()
            statement = ""
        elif char == ";":
            end_statement(line_at(i))
        else:
            statement += char
        i += 1
    return found


def literal_tags(path, tags):
    """(line, text, tag) of each string literal that spells a shared tag."""
    found = []
    code, _, _ = code_and_docs(path.read_text())
    source = path.read_text().split("\n")
    for number, line in enumerate(source, 1):
        kept = code[number - 1]
        for literal in STRING.finditer(line):
            text = literal.group()[1:-1]
            # The literal must stand in the code, not in a comment.
            if text not in tags or '""' not in kept or line.find("//") in range(0, literal.start()):
                continue
            if NODE_NAME.search(line[: literal.start()]):
                continue
            found.append((number, text, tags[text]))
    return found


def main():
    tags_file = ROOT / "app/content/Tags.h"
    tags = {text: name for name, text in TAG.findall(tags_file.read_text())}
    if not tags:
        print(f"check-datasheet: found no tags in {tags_file}", file=sys.stderr)
        return 2
    headers = sorted(ROOT.glob("games/*/*.h")) + sorted((ROOT / TEMPLATE).glob("*.h"))
    sources = [path for folder in [ROOT / "games", ROOT / TEMPLATE] for path in sorted(folder.rglob("*"))
               if path.suffix in (".h", ".cpp") and path.is_file()]
    findings = []
    for path in headers:
        for number, name in undocumented_fields(path):
            findings.append(f"{path.relative_to(ROOT)}:{number}: the public field `{name}` has no doc comment")
    for path in sources:
        for number, text, name in literal_tags(path, tags):
            findings.append(f'{path.relative_to(ROOT)}:{number}: "{text}" is the shared tag Tags::{name}; '
                            "write that name instead")
    for finding in findings:
        print(finding)
    if findings:
        print(f"check-datasheet: {len(findings)} findings", file=sys.stderr)
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
