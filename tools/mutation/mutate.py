#!/usr/bin/env python3
"""Mutation analysis of the suite: single plausible mistakes, built and tested
one at a time, to find behaviour that no test pins.

  mutate.py generate --seed S --count N --out LIST     draw mutants at random
  mutate.py run LIST --out RESULTS [--slots 4]          build and test each one
  mutate.py report RESULTS [--equivalents FILE]         the rates, room by room
  mutate.py show LIST ID                                the diff of one mutant

A mutant is one line of one product file changed by one operator: a boundary
(< for <=), an equality negated, && for ||, + for -, a constant off by one, a
! dropped, true for false, min for max, two arguments swapped, a statement
line dropped. It is found again by the text of its line (nearest to the line
number it was drawn at), so a list outlives the code moving around it; a
mutant whose line is gone is reported as such.

Each slot is a copy of the source tree with its own build folder (HOME and
TMPDIR of its own too); a slot builds one mutant at a time with one job and
runs the suite with one job, so --slots is the number of CPUs taken. Every
test but the golden signature runs first; the signature runs only when none
of them fails, to tell "caught by the signature alone" from "not caught".
"""
import argparse
import json
import os
import random
import re
import shutil
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

ROOMS = ["game", "contract", "ai", "ui", "partie", "qt"]
SRC = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SIGNATURE = r"^Signature\."


# ---------------------------------------------------------------- the sites

def masquer(ligne):
    """The line with comments cut and literals blanked, same length, so that
    operators are only found in code."""
    out, i, n = [], 0, len(ligne)
    while i < n:
        c = ligne[i]
        if ligne.startswith("//", i):
            break
        if c in "\"'":
            j = i + 1
            while j < n and ligne[j] != c:
                j += 2 if ligne[j] == "\\" else 1
            out.append(c + "_" * (min(j, n) - i - 1) + (c if j < n else ""))
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def sites_ligne(ligne, code):
    """(operator, start, end, replacement) of each mutation of one line."""
    s = []
    pairs = {" < ": " <= ", " <= ": " < ", " > ": " >= ", " >= ": " > "}
    for m in re.finditer(r" (<=|>=|<|>) ", code):
        s.append(("limite", m.start(), m.end(), pairs[m.group(0)]))
    for m in re.finditer(r" (==|!=) ", code):
        s.append(("egalite", m.start(), m.end(), " != " if m.group(1) == "==" else " == "))
    for m in re.finditer(r" (&&|\|\|) ", code):
        s.append(("logique", m.start(), m.end(), " || " if m.group(1) == "&&" else " && "))
    for m in re.finditer(r" (\+|-|\+=|-=) ", code):
        rep = {"+": " - ", "-": " + ", "+=": " -= ", "-=": " += "}[m.group(1)]
        s.append(("arithmetique", m.start(), m.end(), rep))
    for m in re.finditer(r"(?<![\w.'])(\d+)(?![\w.'])", code):
        v = int(m.group(1))
        s.append(("constante", m.start(), m.end(), str(v + 1)))
        if v > 0:
            s.append(("constante", m.start(), m.end(), str(v - 1)))
    for m in re.finditer(r"!(?=[\w(])", code):
        s.append(("non", m.start(), m.end(), ""))
    for m in re.finditer(r"\b(true|false)\b", code):
        s.append(("booleen", m.start(), m.end(), "false" if m.group(1) == "true" else "true"))
    for m in re.finditer(r"\bstd::(min|max)\b", code):
        s.append(("minmax", m.start(), m.end(), "std::max" if m.group(1) == "min" else "std::min"))
    simple = r"[\w.\[\]>:-]+"
    for m in re.finditer(r"\b\w+\((" + simple + r"), (" + simple + r")\)", code):
        a, b = m.group(1), m.group(2)
        if a != b:
            s.append(("echange", m.start(1), m.end(2), b + ", " + a))
    return s


def instruction_entiere(code, precedent):
    t = code.strip()
    if not t.endswith(";") or t.startswith(("return", "//", "#", "case ", "using ", "namespace", "static_assert")):
        return False
    if t.count("(") != t.count(")") or t.count("{") != t.count("}"):
        return False
    # Declarations: dropping one does not compile, or drops nothing.
    if re.match(r"(struct|class|enum|union|friend|typedef|template|extern|static|constexpr|inline)\b", t):
        return False
    if re.match(r"(const\s+)?[\w:<>,*&\s]+\s[*&]?\w+(\[[^]]*\])*\s*(=|\{|;|\()", t) and not re.match(
            r"(if|for|while|do|switch|else|delete|throw)\b", t) and " = " not in t.split("(")[0][:0]:
        # "type name = ...;", "type name;", "type name(...)": a declaration
        # unless the first word is a known statement keyword.
        premier = t.split()[0]
        if not re.match(r"[\w.\[\]>-]+\s*(=|\+=|-=|\(|\+\+|--|<<)", t):
            return False
    return precedent.rstrip().endswith((";", "{", "}")) or precedent.strip() == ""


def lignes_code(chemin):
    """(number, line, masked code, masked previous line) of each line of
    code of a file: not in a block comment, not a preprocessor line."""
    with open(chemin, encoding="utf-8") as f:
        lignes = f.read().split("\n")
    dans_commentaire, precedent = False, ""
    for i, ligne in enumerate(lignes):
        t = ligne.strip()
        if dans_commentaire:
            if "*/" in t:
                dans_commentaire = False
            continue
        if t.startswith("/*"):
            dans_commentaire = "*/" not in t
            continue
        if t.startswith("#") or t.startswith("//") or not t:
            continue
        code = masquer(ligne)
        if "static_assert" in code or "extern" in code:
            precedent = code
            continue
        yield i + 1, ligne, code, precedent
        precedent = code


def tous_les_sites(racine):
    sites = []
    for salle in ROOMS:
        for dossier, _, fichiers in os.walk(os.path.join(racine, salle)):
            for nom in sorted(fichiers):
                if not nom.endswith((".cpp", ".h")):
                    continue
                chemin = os.path.join(dossier, nom)
                rel = os.path.relpath(chemin, racine)
                for num, ligne, code, precedent in lignes_code(chemin):
                    for op, a, b, rep in sites_ligne(ligne, code):
                        sites.append({"salle": salle, "fichier": rel, "ligne": num, "original": ligne,
                                      "mutant": ligne[:a] + rep + ligne[b:], "operateur": op})
                    if instruction_entiere(code, precedent):
                        sites.append({"salle": salle, "fichier": rel, "ligne": num, "original": ligne,
                                      "mutant": None, "operateur": "ligne_otee"})
    return sites


def generer(args):
    rng = random.Random(args.seed)
    sites = tous_les_sites(SRC)
    exclus = set()
    for f in args.exclude or []:
        for m in charger(f):
            exclus.add((m["fichier"], m["original"], m["mutant"]))
    sites = [s for s in sites if (s["fichier"], s["original"], s["mutant"]) not in exclus]
    # Draw an operator first, then a site of it: constants are the most
    # numerous sites but not the most frequent mistakes.
    par_op = {}
    for s in sites:
        par_op.setdefault(s["operateur"], []).append(s)
    poids = {"limite": 3, "egalite": 2, "logique": 1, "arithmetique": 1, "constante": 3, "non": 1,
             "booleen": 1, "minmax": 0.3, "echange": 1, "ligne_otee": 3}
    ops = sorted(par_op)
    tires, vus = [], set()
    while len(tires) < args.count:
        op = rng.choices(ops, weights=[poids.get(o, 1) for o in ops])[0]
        s = rng.choice(par_op[op])
        # A header rebuilds most of the tree: drawn less often, still drawn.
        if s["fichier"].endswith(".h") and rng.random() > 0.3:
            continue
        cle = (s["fichier"], s["ligne"], s["mutant"])
        if cle in vus:
            continue
        vus.add(cle)
        tires.append(s)
    tires.sort(key=lambda s: (s["fichier"], s["ligne"]))
    with open(args.out, "w", encoding="utf-8") as f:
        for i, s in enumerate(tires, 1):
            s = dict(s, id=f"{args.prefix}{i:03d}")
            f.write(json.dumps(s, ensure_ascii=False) + "\n")
    print(f"{len(tires)} mutants of {len(sites)} sites written to {args.out}")


def charger(chemin):
    with open(chemin, encoding="utf-8") as f:
        return [json.loads(l) for l in f if l.strip() and not l.startswith("#")]


# ---------------------------------------------------------------- the runs

def appliquer(racine, m):
    """Writes the mutant into the slot's tree; returns the original text, or
    None when its line is no longer there."""
    chemin = os.path.join(racine, m["fichier"])
    if not os.path.exists(chemin):
        return None
    with open(chemin, encoding="utf-8") as f:
        texte = f.read()
    lignes = texte.split("\n")
    places = [i for i, l in enumerate(lignes) if l == m["original"]]
    if not places:
        return None
    i = min(places, key=lambda k: abs(k + 1 - m["ligne"]))
    if m["mutant"] is None:
        del lignes[i]
    else:
        lignes[i] = m["mutant"]
    with open(chemin, "w", encoding="utf-8") as f:
        f.write("\n".join(lignes))
    return texte


def restaurer(racine, m, texte):
    with open(os.path.join(racine, m["fichier"]), "w", encoding="utf-8") as f:
        f.write(texte)


def env_slot(slot):
    env = dict(os.environ, ASAN_OPTIONS="detect_leaks=1", UBSAN_OPTIONS="print_stacktrace=1")
    env.update(HOME=os.path.join(slot, "home"), TMPDIR=os.path.join(slot, "tmp"),
               XDG_CONFIG_HOME=os.path.join(slot, "home", ".config"), QT_QPA_PLATFORM="offscreen",
               XDG_RUNTIME_DIR=os.path.join(slot, "tmp"))
    return env


def synchroniser(dest):
    """Copies the tree's files (tracked or not ignored) into dest, leaving
    unchanged files untouched, so that a slot kept from an earlier run
    rebuilds only what moved; removes files that are no longer there."""
    r = subprocess.run(["git", "ls-files", "-z", "--cached", "--others", "--exclude-standard"], cwd=SRC,
                       check=True, stdout=subprocess.PIPE)
    voulus = {f for f in r.stdout.decode().split("\0") if f and os.path.isfile(os.path.join(SRC, f))}
    for f in voulus:
        a, b = os.path.join(SRC, f), os.path.join(dest, f)
        with open(a, "rb") as x:
            contenu = x.read()
        if os.path.exists(b):
            with open(b, "rb") as y:
                if y.read() == contenu:
                    continue
        os.makedirs(os.path.dirname(b), exist_ok=True)
        shutil.copyfile(a, b)
        shutil.copymode(a, b)
    for dossier, _, fichiers in os.walk(dest):
        for nom in fichiers:
            rel = os.path.relpath(os.path.join(dossier, nom), dest)
            if rel not in voulus:
                os.remove(os.path.join(dest, rel))


def preparer_slot(slot, args):
    src = os.path.join(slot, "src")
    os.makedirs(os.path.join(slot, "home"), exist_ok=True)
    os.makedirs(os.path.join(slot, "tmp"), exist_ok=True)
    os.makedirs(src, exist_ok=True)
    synchroniser(src)
    build = os.path.join(slot, "build")
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        genre = ["-DCMAKE_BUILD_TYPE=Debug", "-DQUARVEL_SANITIZE=ON"] if args.asan else [
            "-DCMAKE_BUILD_TYPE=RelWithDebInfo"]
        subprocess.run(["cmake", "-S", src, "-B", build, "-DQUARVEL_WERROR=OFF"] + genre, check=True,
                       stdout=subprocess.DEVNULL, env=env_slot(slot))
    r = subprocess.run(["cmake", "--build", build, "-j1"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       env=env_slot(slot), text=True)
    if r.returncode != 0:
        sys.exit(f"slot {slot}: the unmutated tree does not build\n{r.stdout[-3000:]}")


def ctest(build, env, motif, exclure, delai):
    # The first failure is enough to call a mutant caught; a mutant that
    # makes every test hang would otherwise cost each test its timeout.
    cmd = ["ctest", "-j1", "--timeout", str(delai), "--no-tests=error", "--stop-on-failure"]
    cmd += ["-E", motif] if exclure else ["-R", motif]
    r = subprocess.run(cmd, cwd=build, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    echecs = re.findall(r"^\s*\d+ - (\S+).*\(([^()]*)\)\s*$", r.stdout, re.M)
    if r.returncode != 0 and not echecs:
        echecs = [("ctest", "exit %d" % r.returncode)]
    return echecs


def cibles(build, env):
    """The targets a mutant is built with: all but the screenshots, which
    run the game during the build and would hang on a mutant that loops
    (the slot keeps those of its first build, for the installation test)."""
    r = subprocess.run(["cmake", "--build", build, "--target", "help"], stdout=subprocess.PIPE, text=True, env=env)
    noms = re.findall(r"^\.\.\. (\S+)", r.stdout, re.M)
    return [n for n in noms if n not in ("all", "clean", "depend", "edit_cache", "rebuild_cache", "install",
                                         "install/local", "install/strip", "list_install_components", "test",
                                         "package", "package_source", "captures")
            and not n.endswith(("_autogen", "_autogen_timestamp_deps", ".o", ".i", ".s"))
            and "Experimental" not in n and "Nightly" not in n and "Continuous" not in n]


def essayer(slot, m, args):
    src, build, env = os.path.join(slot, "src"), os.path.join(slot, "build"), env_slot(slot)
    debut = time.time()
    texte = appliquer(src, m)
    if texte is None:
        return dict(m, statut="disparu")
    try:
        try:
            r = subprocess.run(["cmake", "--build", build, "-j1", "--target"] + cibles(build, env),
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, text=True,
                               timeout=args.delai_construction)
        except subprocess.TimeoutExpired:
            return dict(m, statut="mort-ne", echecs=["the build did not end"], secondes=round(time.time() - debut))
        if r.returncode != 0:
            return dict(m, statut="mort-ne", secondes=round(time.time() - debut))
        echecs = ctest(build, env, SIGNATURE, True, args.timeout)
        if echecs:
            statut = "attrape-asan" if args.asan else "attrape"
        else:
            echecs = ctest(build, env, SIGNATURE, False, args.timeout)
            statut = "signature" if echecs else "survivant"
        return dict(m, statut=statut, echecs=[f"{n} ({c})" for n, c in echecs][:20],
                    secondes=round(time.time() - debut))
    finally:
        restaurer(src, m, texte)


def lancer(args):
    mutants = charger(args.list)
    if args.only:
        voulus = set(args.only.split(","))
        mutants = [m for m in mutants if m["id"] in voulus]
    faits = set()
    if os.path.exists(args.out) and not args.fresh:
        faits = {r["id"] for r in charger(args.out)}
    mutants = [m for m in mutants if m["id"] not in faits]
    if args.melanger is not None:
        # The list is sorted by file: in a drawn order, a run stopped early
        # is still a fair sample of every room.
        random.Random(args.melanger).shuffle(mutants)
    if args.asan:
        # The second half of ./test.sh: the debug build with its asserts and
        # the sanitizers, for the mutants the first build let through.
        restes = {r["id"] for r in charger(args.asan) if r["statut"] in ("signature", "survivant")}
        mutants = [m for m in mutants if m["id"] in restes]
    nom = "asan" if args.asan else "slot"
    slots = [os.path.join(args.workdir, f"{nom}{i}") for i in range(args.slots)]
    print(f"{len(mutants)} mutants over {len(slots)} slots in {args.workdir}", flush=True)
    with ThreadPoolExecutor(len(slots)) as ex:
        list(ex.map(lambda s: preparer_slot(s, args), slots))
    libres = list(slots)
    import threading
    verrou = threading.Lock()

    def tache(m):
        with verrou:
            slot = libres.pop()
        try:
            r = essayer(slot, m, args)
        finally:
            with verrou:
                libres.append(slot)
        with verrou, open(args.out, "a", encoding="utf-8") as f:
            f.write(json.dumps(r, ensure_ascii=False) + "\n")
            print(f"{r['id']} {r['statut']:10} {m['fichier']}:{m['ligne']} {m['operateur']}"
                  + (f"  <- {r['echecs'][0]}" if r.get("echecs") else ""), flush=True)

    with ThreadPoolExecutor(len(slots)) as ex:
        list(ex.map(tache, mutants))


# ---------------------------------------------------------------- the report

def rapport(args):
    res = charger(args.results)
    if args.asan and os.path.exists(args.asan):
        asan = {r["id"]: r for r in charger(args.asan)}
        res = [asan[r["id"]] if r["id"] in asan and asan[r["id"]]["statut"] == "attrape-asan" else r for r in res]
    equiv = {}
    if args.equivalents and os.path.exists(args.equivalents):
        with open(args.equivalents, encoding="utf-8") as f:
            for l in f:
                if l.strip() and not l.startswith("#"):
                    ident, _, pourquoi = l.partition(" ")
                    equiv[ident] = pourquoi.strip()
    for r in res:
        if r["id"] in equiv and r["statut"] in ("survivant", "signature"):
            r["statut"] = "equivalent"
    salles = ROOMS + ["total"]
    for r in res:
        if r["statut"] == "attrape-asan":
            r["statut"], r["asan"] = "attrape", True
    statuts = ["attrape", "signature", "survivant", "equivalent", "mort-ne", "disparu"]
    print(f"{'room':10}" + "".join(f"{s:>11}" for s in statuts) + f"{'rate':>9}")
    for salle in salles:
        rs = [r for r in res if salle == "total" or r["salle"] == salle]
        n = {s: sum(r["statut"] == s for r in rs) for s in statuts}
        vivants = n["attrape"] + n["signature"] + n["survivant"]
        taux = f"{100 * n['attrape'] / vivants:.1f} %" if vivants else "-"
        print(f"{salle:10}" + "".join(f"{n[s]:>11}" for s in statuts) + f"{taux:>9}")
    if args.details:
        for r in res:
            if r["statut"] in ("signature", "survivant"):
                print(f"\n{r['id']} {r['statut']} {r['fichier']}:{r['ligne']} {r['operateur']}")
                print(f"  - {r['original'].strip()}")
                print(f"  + {r['mutant'].strip() if r['mutant'] is not None else '(line dropped)'}")


def montrer(args):
    for m in charger(args.list):
        if m["id"] == args.id:
            print(f"{m['fichier']}:{m['ligne']} {m['operateur']}")
            print(f"- {m['original']}")
            print(f"+ {m['mutant'] if m['mutant'] is not None else '(line dropped)'}")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sp = p.add_subparsers(dest="cmd", required=True)
    g = sp.add_parser("generate")
    g.add_argument("--seed", type=int, required=True)
    g.add_argument("--count", type=int, required=True)
    g.add_argument("--out", required=True)
    g.add_argument("--prefix", default="M")
    g.add_argument("--exclude", action="append", help="a list whose mutants are not drawn again")
    g.set_defaults(f=generer)
    r = sp.add_parser("run")
    r.add_argument("list")
    r.add_argument("--out", required=True)
    r.add_argument("--slots", type=int, default=4)
    r.add_argument("--workdir", default=os.path.join(os.environ.get("TMPDIR", "/tmp"), "quarvel-mutation"))
    r.add_argument("--timeout", type=int, default=60, help="seconds per test")
    r.add_argument("--delai-construction", type=int, default=3600, help="seconds for a mutant's build")
    r.add_argument("--only", help="comma-separated ids")
    r.add_argument("--fresh", action="store_true", help="run again mutants already in RESULTS")
    r.add_argument("--melanger", type=int, metavar="SEED", help="run the mutants in an order drawn from SEED")
    r.add_argument("--asan", metavar="RESULTS1",
                   help="the debug build with sanitizers, for the mutants RESULTS1 found not caught")
    r.set_defaults(f=lancer)
    q = sp.add_parser("report")
    q.add_argument("results")
    q.add_argument("--equivalents")
    q.add_argument("--details", action="store_true")
    q.add_argument("--asan", metavar="RESULTS2", help="the results of the sanitizer build's run")
    q.set_defaults(f=rapport)
    s = sp.add_parser("show")
    s.add_argument("list")
    s.add_argument("id")
    s.set_defaults(f=montrer)
    args = p.parse_args()
    if args.cmd == "run" and args.slots > 4:
        sys.exit("at most 4 slots: the machine is shared")
    args.f(args)


if __name__ == "__main__":
    main()
