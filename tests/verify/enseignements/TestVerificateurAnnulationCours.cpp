#include "verify/enseignements/VerificateurAnnulationCours.h"

#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"

#include "school/cours/Cours.h"
#include "school/enseignements/AnnulationCours.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateurAnnulationCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // A placed normal course over weeks 1 to 10.
    uint32_t Cours(const std::function<void(TypeCours &)> &AModifier = {}) {
        return CreerCours(*Base, Semaines(1, 10), [&](TypeCours &c) {
            c.Etat = Pose;
            c.Place = 3;
            c.DomaineCours = Semaines(1, 10);
            if (AModifier) AModifier(c);
        });
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAnnulationCours>(*Base, Base->XiAnnulationCours,
                                                           ACorriger);
    }
};

TEST_F(VerificateurAnnulationCours, LesAnnulationsTemporairesEtNonAnnulablesSontSupprimees) {
    struct TCas {
        const char *Nom;
        std::function<void(TypeCours &)> Cours;
        TypeCauseAnnulationCours Cause;
        TypeDomaine Domaine;
        const char16_t *Message; // nullptr: sound
    };
    const TCas cas[] = {
        {"saine", {}, cacManuelle, Semaines(2, 3), nullptr},
        {"temporaire",
         {},
         cacTemporaire,
         Semaines(2, 3),
         u"Annulation temporaire restée dans la base"},
        {"hors domaine",
         {},
         cacManuelle,
         Semaines(9, 12),
         u"Cours non annulable :  domaine incompatible"},
        {"conseil", [](TypeCours &c) { c.StatutCours = ConseilDeClasse; }, cacManuelle,
         Semaines(2, 3), u"Cours non annulable :  statut invalide"},
    };
    for (const TCas &c : cas) {
        const uint32_t a = AnnulerCours(*Base, Cours(c.Cours), c.Cause, c.Domaine);
        const QString texte = Verifier(true);
        if (c.Message) {
            EXPECT_TRUE(texte.contains(QString::fromUtf16(c.Message)))
                << c.Nom << texte.toStdString();
            EXPECT_FALSE(Base->XiAnnulationCours->Existe(a)) << c.Nom;
        } else {
            EXPECT_TRUE(texte.isEmpty()) << c.Nom << texte.toStdString();
            EXPECT_TRUE(Base->XiAnnulationCours->Existe(a)) << c.Nom;
        }
    }
}

} // namespace
