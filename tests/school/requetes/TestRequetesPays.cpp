/*
 * Checks two queries on a freshly made school base: which kinds of record use a country, and
 * whether a grading period may be deleted. Both report through bit flags, so one call can carry
 * several findings. Each test builds its own base and shares no records with the other.
 */
#include "school/requetes/RequetesPays.h"
#include "school/requetes/RequetesPeriodeNotation.h"

#include "school/requetes/SessionsConseilEssai.h"

#include "school/classes/Eleve.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Pays.h"
#include "school/notation/OrigineCreationPeriodeNotation.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Each asked kind is searched, none when none is asked; flag 1 is never set.
TEST(RequetesPays, UtilisationsDuPays) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TRequetesPays &q = *base->RequetesPays;
    const uint32_t pays = base->XiPays->Creer(TypePays{0, u"IT"_s, u"Italie"_s, u"italienne"_s});
    const uint32_t eleve = base->CreerEleve(u"Rossi"_s);
    TypeEleve e = base->XiEleve->GetExistant(eleve);
    e.InfoNaissance.NumeroPaysNaissance = pays;
    base->XiEleve->Modifier(eleve, e);
    TypeProfesseur p = base->NouveauProfesseur(u"Verdi"_s, u"Giuseppe"_s);
    TypeCoordonnees c = base->XiCoordonnees->GetExistant(base->CreerCoordonnees(u"Via Roma"_s));
    // The teacher reaches the country indirectly: the teacher row holds the number of the
    // coordinates, and the coordinates hold the country.
    c.NumeroPays = pays;
    base->XiCoordonnees->Modifier(base->XiCoordonnees->NumeroDeIdent(c.Ident), c);
    p.NumeroCoordonnees = base->XiCoordonnees->NumeroDeIdent(c.Ident);
    base->XiProfesseur->Creer(p);

    // Demandes is the mask asked, Attendues the part of it found in use. The two uses set up above
    // answer to 2 and 32, so asking 63 gives 34, while 4 | 8 | 16 shares no bit with 34 and gives
    // 0.
    const struct {
        uint8_t Demandes, Attendues;
    } cas[] = {{0, 0}, {1, 0}, {63, 2 | 32}, {2, 2}, {4 | 8 | 16, 0}, {32, 32}, {0xFF, 2 | 32}};
    for (const auto &k : cas)
        EXPECT_EQ(q.UtilisationsDuPays(pays, k.Demandes), k.Attendues) << int(k.Demandes);
    EXPECT_EQ(q.UtilisationsDuPays(999, 63), 0);
}

// The predefined second semester and a period with sessions may not go.
TEST(RequetesPeriodeNotation, PeutSupprimerPeriode) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TRequetesPeriodeNotation &q = *base->RequetesPeriodeNotation;
    const auto periode = [&](const QString &ALibelle, TypeOrigineCreationPeriodeNotation AOrigine) {
        TypePeriodeNotation r;
        base->XiPeriodeNotation->ValeursParDefautDe(r);
        r.Libelle = ALibelle;
        r.OrigineCreation = AOrigine;
        return base->XiPeriodeNotation->Creer(r);
    };
    const uint32_t libre = periode(u"Libre"_s, OCPN_Utilisateur);
    const uint32_t semestre2 = base->XiPeriodeNotation->NumeroDOrigine(OCPN_Pre_Semestre2)
                                   ? base->XiPeriodeNotation->NumeroDOrigine(OCPN_Pre_Semestre2)
                                   : periode(u"S2"_s, OCPN_Pre_Semestre2);
    // Starts with every bit set, so the 0 expected below proves that the call writes the reasons
    // even when deletion is allowed.
    uint8_t raisons = 0xFF;
    EXPECT_TRUE(q.PeutSupprimerPeriode(libre, raisons));
    EXPECT_EQ(raisons, 0);
    EXPECT_FALSE(q.PeutSupprimerPeriode(semestre2, raisons));
    EXPECT_EQ(raisons, 1);
    CreerSessionConseil(*base, 44470, 44475, [&](TypeSessionConseil &ASession) {
        ASession.NumeroPeriodeNotation = semestre2;
    });
    EXPECT_FALSE(q.PeutSupprimerPeriode(semestre2, raisons));
    // Reasons add up: 1 for the predefined origin, 2 for the session just attached.
    EXPECT_EQ(raisons, 3);
    EXPECT_TRUE(q.PeutSupprimerPeriode(999, raisons));
}
