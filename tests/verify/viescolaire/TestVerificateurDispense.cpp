/*
 * Checks that a verifier reports exemptions whose place ranges overlap or touch, and has them
 * merged through a service. The fixture builds one pupil, one teacher and one subject, so two
 * exemptions differ only by their places. A fake service does the merge on the same tables and
 * counts its calls. It must be installed before a correcting run, since that run reaches it
 * through the base.
 */
#include "verify/viescolaire/VerificateurDispense.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceDispenseVerifiee.h"

#include "school/BaseEcoleEssai.h"

#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/Dispense.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Merges as the service would: the first exemption takes the others' places, which go.
// With Rien, it merges nothing.
class TFauxServiceDispense : public TObjetInterfacable, public IServiceDispenseVerifiee {
    TAV_INTERFACES(TFauxServiceDispense, TObjetInterfacable, IServiceDispenseVerifiee)
public:
    explicit TFauxServiceDispense(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    bool Rien = false;
    int Appels = 0;

    static TPtr<TFauxServiceDispense> Installer(TBaseViVur &ABase) {
        return InstallerServiceEssai<IServiceDispenseVerifiee, TFauxServiceDispense>(ABase);
    }
    void CorrigerSuperposition(const TCardinalDynArray &ADispenses) override {
        // Counted before the early return, so a call that merges nothing still shows in the total.
        ++Appels;
        if (Rien || ADispenses.isEmpty()) return;
        // A copy, not a reference: it gathers the widest range while the table is read, and
        // outlives the deletion below until it is written back. With 3-5 and 4-9 it becomes 3-9.
        TypeDispense premiere = FBase.XiDispense->GetExistant(ADispenses.first());
        for (const uint32_t n : ADispenses.mid(1)) {
            const TypeDispense &d = FBase.XiDispense->GetExistant(n);
            premiere.PlaceDebut = std::min(premiere.PlaceDebut, d.PlaceDebut);
            premiere.PlaceFin = std::max(premiere.PlaceFin, d.PlaceFin);
        }
        FBase.XiDispense->SupprimerNumeros(ADispenses.mid(1));
        FBase.XiDispense->Modifier(ADispenses.first(), premiere);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurDispense : ::testing::Test {
    // Declared first because the initialisers of the next two members already create records in
    // it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    uint32_t Eleve = Base->CreerEleve(u"MARTIN"_s);
    uint32_t Professeur =
        Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DUPONT"_s, u"Jean"_s));
    uint32_t Matiere = 0;

    void SetUp() override {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = u"Éducation physique"_s;
        m.Code = u"EPS"_s;
        Matiere = Base->XiMatiere->Creer(m);
    }
    // Both bounds are inclusive places. Pupil, subject and teacher stay the same from one call to
    // the next, which makes two exemptions comparable.
    uint32_t Dispense(uint32_t ADebut, uint32_t AFin) {
        TypeDispense d = Base->XiDispense->Defaut();
        d.NumeroEleve = Eleve;
        d.NumeroMatiere = Matiere;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.GenreIndividu = GIA_Professeur;
        d.NumeroIndividu = Professeur;
        return Base->XiDispense->Creer(d);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurDispense>(*Base, Base->XiDispense, ACorriger);
    }
};

TEST_F(VerificateurDispense, DesDispensesQuiSeTouchentSontFusionnees) {
    const auto service = TFauxServiceDispense::Installer(*Base);
    struct TCas {
        uint32_t Debut, Fin;
        bool Superposees;
    };
    // Against places 3 to 5.
    for (const TCas &c :
         {TCas{6, 8, true}, TCas{7, 8, false}, TCas{4, 9, true}, TCas{0, 1, false}}) {
        Base->XiDispense->Vider();
        const uint32_t a = Dispense(3, 5), b = Dispense(c.Debut, c.Fin);
        const QString test = Verifier(false);
        EXPECT_EQ(test.contains(u"Les dispenses  %1 %2 sont superposées"_s.arg(a).arg(b)),
                  c.Superposees)
            << c.Debut << "-" << c.Fin << test.toStdString();
        // A run without correction only reports, so both rows are still there.
        EXPECT_EQ(Base->XiDispense->NombreArticles(), 2);
        const QString texte = Verifier(true);
        EXPECT_EQ(texte.contains(u"Les dispenses superposées ont été fusionnées"), c.Superposees)
            << texte.toStdString();
        EXPECT_EQ(Base->XiDispense->NombreArticles(), c.Superposees ? 1 : 2);
        // A second correcting run finds nothing, whether the pair was merged or was valid from the
        // start.
        EXPECT_TRUE(Verifier(true).isEmpty());
    }
    // Two of the four cases overlap, and each needs a single merge. The reporting runs and the
    // repeated corrections add no call.
    EXPECT_EQ(service->Appels, 2);
}

TEST_F(VerificateurDispense, UnServiceQuiNeFusionneRienArreteLaBoucle) {
    const auto service = TFauxServiceDispense::Installer(*Base);
    // The overlap survives the call, so a verifier that repeated until the table was clean would
    // never end. One call and two remaining rows show that it gives up instead.
    service->Rien = true;
    Dispense(3, 5);
    Dispense(6, 8);
    EXPECT_TRUE(Verifier(true).contains(u"sont superposées"));
    EXPECT_EQ(service->Appels, 1);
    EXPECT_EQ(Base->XiDispense->NombreArticles(), 2);
}

} // namespace
