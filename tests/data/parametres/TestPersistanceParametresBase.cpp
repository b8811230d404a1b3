/*
 * Checks the two marks used to detect a misaligned read of base parameters: the block's name and a
 * fixed four-byte canary. Both are written, then read back in the same order, and altered bytes
 * are given to each reader to compare the refusal messages.
 */
#include "data/parametres/PersistanceParametresBase.h"

#include "core/serialisation/OutilsSerialisation.h"
#include "core/services/Resultat.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The message of the file-reading refusal AAction raises, with the error it carries.
QString RefusLecture(const std::function<void()> &AAction) {
    try {
        AAction();
    } catch (const EExceptionLectureFichier &e) {
        EXPECT_TRUE(e.Resultat() && e.Resultat()->EstErreur());
        EXPECT_EQ(e.Resultat()->GetMessage(), e.Message());
        return e.Message();
    }
    // Returned when AAction raised nothing; it equals none of the expected messages, so the
    // comparison fails with a readable text.
    return u"pas de refus"_s;
}

} // namespace

TEST(PersistanceParametresBase, CanaryEtNomDuBloc) {
    const QByteArray octets = Ecrire([](TBinaryFormatter *f) {
        EcrireNomParametresBase(f, u"GRL"_s);
        EcrireCanaryParametresBase(f);
    });
    EXPECT_EQ(octets, Hex("03000000 47524C ABCDEFFF"));

    // The name is compared ignoring case.
    const auto f = Lecteur(octets);
    LireNomParametresBase(f.get(), u"grl"_s);
    LireCanaryParametresBase(f.get());
    // The readers must consume exactly what was written: 4 bytes of length, 3 letters and 4 bytes
    // of canary.
    EXPECT_EQ(Restant(f.get()), 0);

    struct Cas {
        const char *octets;
        std::function<void(IFormatter *)> lire;
        const char *message;
    };
    // In order: one letter changed, an empty name, the canary's last byte changed, and its bytes
    // reversed.
    const Cas refus[] = {
        {"03000000 47524D", [](IFormatter *l) { LireNomParametresBase(l, u"GRL"_s); },
         "Nom de paramètres de base incorrect (décalage ?)"},
        {"00000000", [](IFormatter *l) { LireNomParametresBase(l, u"GRL"_s); },
         "Nom de paramètres de base incorrect (décalage ?)"},
        {"ABCDEFFE", [](IFormatter *l) { LireCanaryParametresBase(l); },
         "Canary non vérifié (décalage ?)"},
        {"FFEFCDAB", [](IFormatter *l) { LireCanaryParametresBase(l); },
         "Canary non vérifié (décalage ?)"},
    };
    for (const Cas &c : refus) {
        const auto l = Lecteur(Hex(c.octets));
        EXPECT_EQ(RefusLecture([&] { c.lire(l.get()); }), QString::fromUtf8(c.message)) << c.octets;
    }
}
