#include "verify/notation/VerificateurNoteDEleve.h"

#include "verify/contrats/ServiceNoteDEleveVerifiee.h"

#include "verify/VerificationEssai.h"

#include "school/requetes/ServicesEleveEssai.h"

#include "school/notation/NoteDEleve.h"
#include "school/notation/RelationDevoirService.h"
#include "school/types/Note.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TFauxServiceNoteDEleve : public TObjetInterfacable, public IServiceNoteDEleveVerifiee {
    TAV_INTERFACES(TFauxServiceNoteDEleve, TObjetInterfacable, IServiceNoteDEleveVerifiee)
public:
    explicit TFauxServiceNoteDEleve(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t ANote, bool AAvecMAJDevoir, bool AForcerSiCloture) override {
        EXPECT_FALSE(AAvecMAJDevoir);
        EXPECT_TRUE(AForcerSiCloture);
        FBase.XiNoteDEleve->SupprimerNumeros(TCardinalDynArray{ANote});
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurNoteDEleve : TServicesEleveEssai {
    uint32_t Note(uint32_t AEleve, uint32_t ADevoir, TypeNote ANote) {
        return Base->XiNoteDEleve->Creer(TypeNoteDEleve{0, ANote, AEleve, ADevoir, {}});
    }
    // A Spanish assignment of the group G (the whole of 6A and B1), marked through the class
    // parts of 6A and 6B.
    uint32_t DevoirEspagnol(TDateTime ADate) {
        const uint32_t d = Devoir(EspG, ADate);
        Lien(d, EspA, T1);
        Lien(d, EspB, T1);
        return d;
    }
};

// David is in 6B (B2) until the third week, then in 6A: he joins G only then. Emma has no
// class. Bruno moves from 6A to B1 and stays in G.
TEST_F(VerificateurNoteDEleve, LElevePresentDansLaRessourceALaDateDuDevoir) {
    InstallerServiceEssai<IServiceNoteDEleveVerifiee, TFauxServiceNoteDEleve>(*Base);
    // One mark of a pupil per assignment.
    const uint32_t avant = DevoirEspagnol(J(2018, 9, 12) + 0.75),
                   avant2 = DevoirEspagnol(J(2018, 9, 13)), apres = DevoirEspagnol(J(2018, 9, 18));
    // The class is looked up on the day, the membership at the date-time: David's last day
    // in 6B is the 16th, the assignment of the 17th in the evening finds him in 6A.
    const uint32_t soir = DevoirEspagnol(J(2018, 9, 17) + 0.75);
    const uint32_t maths = Devoir(MathsA, J(2018, 9, 12));
    Lien(maths, MathsA, T1);
    struct TCas {
        const char *Nom;
        uint32_t Note;
        const char16_t *Texte; // empty when the mark passes
        bool Supprimee;
    };
    const TCas cas[] = {
        {"hors du groupe, note réelle", Note(David, avant, 12),
         u"n'est pas présent dans la ressource", false},
        {"hors du groupe, absent", Note(David, avant2, NoteAbsent), u"n'est pas présent", true},
        {"dans le groupe après son arrivée", Note(David, apres, 9), u"", false},
        {"le soir du premier jour", Note(David, soir, 9), u"", false},
        {"changé de classe, toujours dans le groupe", Note(Bruno, apres, 15), u"", false},
        {"sans classe, note réelle", Note(Emma, avant, 8), u"mais pas de classe", false},
        {"sans classe, non rendu", Note(Emma, apres, NoteNonRendu), u"mais pas de classe", true},
        {"service de classe", Note(Anne, maths, 11), u"", false},
    };
    const QString test = VerifierTable<TVerificateurNoteDEleve>(*Base, Base->XiNoteDEleve, false);
    for (const TCas &c : cas) {
        EXPECT_TRUE(Base->XiNoteDEleve->Existe(c.Note)) << c.Nom;
        if (*c.Texte) {
            EXPECT_TRUE(test.contains(u">%1> "_s.arg(c.Note))) << c.Nom;
        } else {
            EXPECT_FALSE(test.contains(u">%1> "_s.arg(c.Note))) << c.Nom << test.toStdString();
        }
    }
    EXPECT_EQ(test.count(u"n'est pas présent dans la ressource"_s), 2) << test.toStdString();
    EXPECT_EQ(test.count(u"mais pas de classe à la date du devoir"_s), 2) << test.toStdString();
    VerifierTable<TVerificateurNoteDEleve>(*Base, Base->XiNoteDEleve, true);
    for (const TCas &c : cas) EXPECT_EQ(Base->XiNoteDEleve->Existe(c.Note), !c.Supprimee) << c.Nom;
    // The real marks stay reported at each run.
    const QString encore = VerifierTable<TVerificateurNoteDEleve>(*Base, Base->XiNoteDEleve, false);
    EXPECT_EQ(encore.count(u"L'élève"_s), 2) << encore.toStdString();
}

TEST_F(VerificateurNoteDEleve, SansServiceDeNotesRienNeChange) {
    const uint32_t note = Note(Emma, DevoirEspagnol(J(2018, 9, 12)), NoteAbsent);
    const QString texte = VerifierTable<TVerificateurNoteDEleve>(*Base, Base->XiNoteDEleve, true);
    EXPECT_TRUE(texte.contains(u"Service IServiceNoteDEleveVerifiee absent"_s))
        << texte.toStdString();
    EXPECT_TRUE(Base->XiNoteDEleve->Existe(note));
}

// The verifier of a base lives from run to run: what it read of a homework's links is read
// again once they change.
TEST_F(VerificateurNoteDEleve, LesLiensDuDevoirRelusQuandIlsChangent) {
    const uint32_t devoir = DevoirEspagnol(J(2018, 9, 12) + 0.75);
    const uint32_t note = Note(David, devoir, 12);
    const auto verificateur = Creer<TVerificateurNoteDEleve>(Base.get(), Base->XiNoteDEleve, true);
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifForcee));
    const auto verifier = [&] {
        TPtr<IErreur> e;
        verificateur->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
        return TexteErreur(e);
    };
    EXPECT_TRUE(verifier().contains(u">%1> "_s.arg(note)));
    // Without links the homework names no resource the pupil must be in.
    Base->XiRelationDevoirService->SupprimerNumeros(
        Base->XiRelationDevoirService->RelationsDuDevoir(devoir));
    const QString apres = verifier();
    EXPECT_FALSE(apres.contains(u">%1> "_s.arg(note))) << apres.toStdString();
}

} // namespace
