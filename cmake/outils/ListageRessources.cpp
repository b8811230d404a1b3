// Build step: reads every TAV_RESSOURCE declaration of the program's sources and writes
// the program's resource-string listing ("DRC" form, plain ASCII so that it reads the same
// as Windows-1252) and the French translation text of the resource module. A key declared
// twice, or a declaration this reader cannot understand, fails the build.
//
//   tav_listage <file of source paths, one a line> <listing out> <French text out>
//
// Standard library only: the tool runs before any of the program is built.

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text is held as UTF-16 code units; lieu is "path:line", kept so that a duplicate key can be
// reported with both places.
struct Declaration {
    std::u16string texte;
    std::string lieu;
};

// Ends the process with code 1, which fails the build step. The outputs are written only after all
// sources are read, so a bad declaration leaves earlier outputs untouched.
[[noreturn]] void Echouer(const std::string &AMessage) {
    std::cerr << "tav_listage: " << AMessage << '\n';
    std::exit(1);
}

bool EstIdentifiant(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Line ends count as blanks, so a declaration may spread over several lines.
void SauterBlancs(const std::string &s, size_t &i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
}

// UTF-8 bytes of the source to UTF-16 code units.
void AjouterUtf8(std::u16string &AOut, const std::string &s, size_t &i, const std::string &ALieu) {
    // Plain char may be signed, so bytes are made unsigned before the mask tests and shifts.
    const auto octet = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t c = octet(i);
    uint32_t point = 0;
    int suite = 0;
    // The lead byte gives the number of continuation bytes and its own payload bits. A
    // continuation byte met in lead position matches no case and fails.
    if (c < 0x80) point = c;
    else if ((c & 0xE0) == 0xC0) point = c & 0x1F, suite = 1;
    else if ((c & 0xF0) == 0xE0) point = c & 0x0F, suite = 2;
    else if ((c & 0xF8) == 0xF0) point = c & 0x07, suite = 3;
    else Echouer(ALieu + ": UTF-8 incorrect");
    // Checked before the continuation bytes are read, since a sequence cut short by the end of the
    // source would index past it.
    if (i + suite >= s.size()) Echouer(ALieu + ": UTF-8 tronqué");
    for (int k = 1; k <= suite; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80) Echouer(ALieu + ": UTF-8 incorrect");
        // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six, joined with 0x29,
        // gives 0xE9.
        point = (point << 6) | (octet(i + k) & 0x3F);
    }
    i += size_t(suite) + 1;
    // Above 0xFFFF a pair of surrogates is needed. U+1F600 less 0x10000 is 0xF600; its top ten
    // bits, 0x3D, give D83D and its low ten, 0x200, give DE00.
    if (point >= 0x10000) {
        point -= 0x10000;
        AOut += char16_t(0xD800 + (point >> 10));
        AOut += char16_t(0xDC00 + (point & 0x3FF));
    } else {
        AOut += char16_t(point);
    }
}

// One string literal at s[i] == '"', appended to AOut; i ends past the closing quote.
void LireLitteral(const std::string &s, size_t &i, std::u16string &AOut, const std::string &ALieu) {
    ++i;
    while (true) {
        // A raw line end inside the quotes fails at once, rather than letting the text run on to
        // some later quote.
        if (i >= s.size() || s[i] == '\n') Echouer(ALieu + ": chaîne non terminée");
        const char c = s[i];
        if (c == '"') { ++i; return; }
        if (c != '\\') { AjouterUtf8(AOut, s, i, ALieu); continue; }
        if (++i >= s.size()) Echouer(ALieu + ": chaîne non terminée");
        const char e = s[i++];
        switch (e) {
        case 'n': AOut += u'\n'; break;
        case 'r': AOut += u'\r'; break;
        case 't': AOut += u'\t'; break;
        case '0': AOut += u'\0'; break;
        case '"': case '\\': case '\'': case '?': AOut += char16_t(e); break;
        case 'x': {
            // In a char16_t literal, \x gives one code unit.
            uint32_t v = 0;
            size_t n = 0;
            // Four digits fill one 16-bit unit, so the limit keeps v within 0xFFFF; \x00e9 gives
            // 0xE9.
            while (i < s.size() && std::isxdigit(uint8_t(s[i])) && n < 4) {
                v = v * 16 + uint32_t(std::stoul(std::string(1, s[i]), nullptr, 16));
                ++i, ++n;
            }
            if (n == 0) Echouer(ALieu + ": échappement \\x sans chiffre");
            AOut += char16_t(v);
            break;
        }
        default: Echouer(ALieu + ": échappement non pris en charge \\" + std::string(1, e));
        }
    }
}

// Skips blanks first and leaves i just past the name. The result is never empty, since finding no
// identifier character is a failure.
std::string LireIdentifiant(const std::string &s, size_t &i, const std::string &ALieu) {
    SauterBlancs(s, i);
    const size_t debut = i;
    while (i < s.size() && EstIdentifiant(s[i])) ++i;
    if (i == debut) Echouer(ALieu + ": identifiant attendu");
    return s.substr(debut, i - debut);
}

void Attendre(const std::string &s, size_t &i, char c, const std::string &ALieu) {
    SauterBlancs(s, i);
    if (i >= s.size() || s[i] != c) Echouer(ALieu + ": '" + std::string(1, c) + "' attendu");
    ++i;
}

void LireSource(const std::string &AChemin, std::map<std::string, Declaration> &ADeclarations) {
    std::ifstream f(AChemin, std::ios::binary);
    if (!f) Echouer("lecture impossible de " + AChemin);
    std::stringstream tampon;
    tampon << f.rdbuf();
    const std::string s = tampon.str();
    static const std::string macro = "TAV_RESSOURCE(";
    for (size_t p = s.find(macro); p != std::string::npos; p = s.find(macro, p + 1)) {
        // Passes over a longer identifier that merely ends in the macro's name.
        if (p > 0 && EstIdentifiant(s[p - 1])) continue;
        const size_t debutLigne = s.rfind('\n', p) == std::string::npos ? 0 : s.rfind('\n', p) + 1;
        const std::string avant = s.substr(debutLigne, p - debutLigne);
        // The macro's own definition and mentions in comments declare nothing.
        if (avant.find("#define") != std::string::npos || avant.find("//") != std::string::npos)
            continue;
        // Lines are counted from 1 by the line ends before the match, for use in messages.
        size_t ligne = 1;
        for (size_t k = 0; k < p; ++k) ligne += s[k] == '\n';
        const std::string lieu = AChemin + ":" + std::to_string(ligne);
        size_t i = p + macro.size();
        const std::string unite = LireIdentifiant(s, i, lieu);
        Attendre(s, i, ',', lieu);
        const std::string nom = LireIdentifiant(s, i, lieu);
        Attendre(s, i, ',', lieu);
        Declaration d{{}, lieu};
        SauterBlancs(s, i);
        if (i >= s.size() || s[i] != '"') Echouer(lieu + ": texte attendu");
        // Adjacent literals are joined as the compiler joins them: "ab" followed by "cd" gives
        // abcd. At least one literal is required, though it may be empty.
        while (i < s.size() && s[i] == '"') {
            LireLitteral(s, i, d.texte, lieu);
            SauterBlancs(s, i);
        }
        Attendre(s, i, ')', lieu);
        // Unit and name are joined into the key, as in ApplicationTav_RS_Arret, and uniqueness is
        // tested on that joined form. A refused emplace leaves the first declaration in the map,
        // so the message can cite both places.
        const std::string cle = unite + "_" + nom;
        const auto [it, nouvelle] = ADeclarations.emplace(cle, d);
        if (!nouvelle)
            Echouer("la clé " + cle + " est déclarée deux fois (" + it->second.lieu + " et " + lieu +
                    ")");
    }
}

// Works unit by unit: printable ASCII stays, quotes and backslashes gain a backslash, and the rest
// becomes \x with four digits. An é gives \x00e9, a line end \x000a, and a character above 0xFFFF
// two escapes, one per surrogate. The longest escape takes seven bytes with its terminator, within
// the buffer's eight.
std::string EchappeListage(const std::u16string &ATexte) {
    std::string r;
    char tampon[8];
    for (const char16_t c : ATexte) {
        if (c == u'"' || c == u'\\') {
            r += '\\';
            r += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            r += char(c);
        } else {
            std::snprintf(tampon, sizeof tampon, "\\x%04x", unsigned(c));
            r += tampon;
        }
    }
    return r;
}

// Joins surrogate pairs again before encoding, since UTF-8 encodes whole code points: D83D DE00
// becomes 0x1F600, then F0 9F 98 80. Quotes are left as they are because the result is placed
// between tags, not in an attribute.
std::string EnUtf8Xml(const std::u16string &ATexte) {
    std::string r;
    for (size_t i = 0; i < ATexte.size(); ++i) {
        uint32_t c = ATexte[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < ATexte.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (ATexte[++i] - 0xDC00);
        }
        if (c == '&') r += "&amp;";
        else if (c == '<') r += "&lt;";
        else if (c == '>') r += "&gt;";
        else if (c < 0x80) r += char(c);
        else if (c < 0x800) r += char(0xC0 | (c >> 6)), r += char(0x80 | (c & 0x3F));
        else if (c < 0x10000)
            r += char(0xE0 | (c >> 12)), r += char(0x80 | ((c >> 6) & 0x3F)),
                r += char(0x80 | (c & 0x3F));
        else
            r += char(0xF0 | (c >> 18)), r += char(0x80 | ((c >> 12) & 0x3F)),
                r += char(0x80 | ((c >> 6) & 0x3F)), r += char(0x80 | (c & 0x3F));
    }
    return r;
}

// Binary mode keeps line ends as written on every platform. An open that fails leaves the stream
// in error, so the single test after the write reports it too.
void Ecrire(const std::string &AChemin, const std::string &AContenu) {
    std::ofstream f(AChemin, std::ios::binary | std::ios::trunc);
    f << AContenu;
    if (!f) Echouer("écriture impossible de " + AChemin);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) Echouer("usage: tav_listage <sources> <listage> <chaines>");
    std::ifstream liste(argv[1]);
    if (!liste) Echouer(std::string("lecture impossible de ") + argv[1]);
    std::map<std::string, Declaration> declarations;
    for (std::string chemin; std::getline(liste, chemin);)
        if (!chemin.empty()) LireSource(chemin, declarations);

    // Identifiers run from 41024 in key order, five digits each.
    constexpr unsigned premier = 41024;
    // Identifiers must fit in 16 bits, which leaves 65536 - 41024 = 24512 of them, the last being
    // 65535.
    if (declarations.size() > 65536 - premier) Echouer("trop de chaînes de ressources");
    std::string defines = "/* Resource strings of the program, written by the build. */\n";
    std::string table = "STRINGTABLE\nBEGIN\n";
    std::string chaines = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<chaines>\n";
    unsigned id = premier;
    // The map iterates in key order, and both outputs take their numbers from this one loop, so
    // they agree within a run. A new key shifts the number of every key sorted after it, so the
    // two files must come from the same run.
    for (const auto &[cle, d] : declarations) {
        defines += "#define " + cle + " " + std::to_string(id) + "\n";
        table += "\t" + cle + ",\tL\"" + EchappeListage(d.texte) + "\"\n";
        const std::string debut = "<chaine numero=\"" + std::to_string(id) + "\" cle=\"" + cle + "\"";
        chaines += d.texte.empty() ? debut + "/>\n" : debut + ">" + EnUtf8Xml(d.texte) + "</chaine>\n";
        ++id;
    }
    table += "END\n";
    chaines += "</chaines>\n";
    Ecrire(argv[2], defines + "\n" + table);
    Ecrire(argv[3], chaines);
    return 0;
}
