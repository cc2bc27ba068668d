/*
 * Closes a text with a check sum line, and gives back the body only when both the sum and the
 * first line match.
 */
#include "ui/fichiers.h"
#include "ui/empreinte.h"

#include <cstdio>

namespace quarvel {

namespace {

std::string Somme(const std::string& texte) {
    TEmpreinte e;
    e.Texte(texte);
    char hex[20];
    std::snprintf(hex, sizeof hex, "%llx", static_cast<unsigned long long>(e.h));
    return hex;
}

}  // namespace

std::string Signer(const std::string& entete, const std::string& corps) {
    const std::string texte = entete + "\n" + corps;
    return texte + "somme " + Somme(texte) + "\n";
}

bool Verifier(const std::string& texte, const std::string& entete, std::string& corps) {
    // The last "somme " is the one sought, as the body may contain the word too.
    const auto fin = texte.rfind("somme ");
    if (fin == std::string::npos ||
        texte.compare(fin, std::string::npos, "somme " + Somme(texte.substr(0, fin)) + "\n") != 0)
        return false;
    if (texte.compare(0, entete.size() + 1, entete + "\n") != 0) return false;
    // Reached only after both tests, so a refused text leaves corps unchanged.
    corps = texte.substr(entete.size() + 1, fin - entete.size() - 1);
    return true;
}

}  // namespace quarvel
