#include "stored/NetBaseEcoleEssai.h"

#include "stored/agenda/NetDisponibiliteRencontre.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/agenda/SessionRencontre.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

// A meeting session on the first calendar period.
uint32_t Session(TBaseEcoleEssai &ABase) {
    TypeSessionRencontre s;
    ABase.XiSessionRencontre->ValeursParDefautDe(s);
    s.Libelle = QStringLiteral("Rencontres T1");
    s.NumeroPeriodeCalendrier = ABase.XiPeriodeCalendrier->TousLesNumeros().value(0);
    return ABase.XiSessionRencontre->Creer(s);
}

} // namespace

// The 45 sets of unavailable slots are kept whole.
TEST(NetDisponibiliteRencontre, AllerRetour) {
    TBasesEcole b;
    TypeDisponibiliteRencontre d{};
    d.NumeroSessionRencontre = Session(*b.Base);
    d.GenreElement = GR_Professeur;
    d.NumeroElement = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    FixerPlaceIndisponible(true, d.Indisponibilites, 0);
    FixerPlaceIndisponible(true, d.Indisponibilites, 45 * 32 - 1);
    b.Base->XiDisponibiliteRencontre->Creer(d);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

// No genre gives element 0 and the error for "SessionRencontre", even with identifier 0.
TEST(NetDisponibiliteRencontre, SansGenre) {
    TBasesEcole cible(false);
    TypeNetDisponibiliteRencontre d{};
    d.Ident = 1;
    d.IdentSessionRencontre = cible.Base->XiSessionRencontre->IdentDeNumero(Session(*cible.Base));
    d.GenreElement = GR_Aucun;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetDisponibiliteRencontre>(
        QStringLiteral("DISPONIBILITERENCONTRE"), {d}));
    EXPECT_TRUE(
        erreurs.contains(QStringLiteral("Article SessionRencontre inexistant pour le genre")))
        << erreurs.toStdString();
}
