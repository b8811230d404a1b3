#include "school/personnels/AutorisationPersonnel.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/personnels/AutorisationModePersonnel.h"
#include "school/personnels/OrigineCreationAutorisationPersonnel.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TypeAutorisationPersonnel
Nouveau(const TXiAutorisationPersonnel &ATable, const QString &ALibelle,
        TypeOrigineCreationAutorisationPersonnel AOrigine = OCAPe_Utilisateur) {
    TypeAutorisationPersonnel r;
    ATable.ValeursParDefautDe(r);
    r.OrigineCreation = AOrigine;
    r.Libelle = ALibelle;
    return r;
}

} // namespace

// In both ways of connecting the same rights, and nothing else.
TEST(AutorisationPersonnel, ProfilNouveau) {
    TXiAutorisationPersonnel t;
    const TypeAutorisationPersonnel r = Nouveau(t, u"P"_s);
    EXPECT_EQ(r.OrigineCreation, OCAPe_Utilisateur);
    EXPECT_FALSE(r.DeconnexionAuto);
    EXPECT_EQ(r.DelaiDeconnexion, 7200u);
    TypeRubriqueAutorisation attendu{};
    attendu.SaisieAutorisee = true;
    attendu.AutAbsence.AutoriserSaisie_Absence = true;
    attendu.AutAbsence.AutoriserSaisie_AbsenceRepas = true;
    attendu.AutAbsence.AutoriserSaisie_AbsenceInternat = true;
    attendu.AutFeuilleAppel.AfficherSaisieAppelEtVS = true;
    attendu.AutFeuilleAppel.SaisieAppelAbsence = true;
    attendu.AutFeuilleAppel.SaisieAppelRetard = true;
    attendu.AutFeuilleAppel.SaisiePassageInfirmerie = true;
    attendu.AutFeuilleAppel.SaisieNbJoursAvant = 10;
    attendu.AutCommunication.ConsulterActualites = true;
    attendu.AutCommunication.SaisirActualites = true;
    attendu.AutCommunication.ConsulterAgenda = true;
    attendu.AutCommunication.DeposerDocumentCasierNumerique = true;
    attendu.AutCommunication.PublierListeDiffusion = true;
    attendu.AutCompetence.AccesBulletinCompetence = true;
    attendu.AutCompetence.AccesBilansFinCycle = true;
    attendu.AutReservationSalleMateriel.LimiterSaisieNbCyclesModifiables = true;
    attendu.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable = 1;
    attendu.AutAccesTAV.AccesTAVClasses = true;
    for (const TypeModeConnectionPersonnel mode : {MCP_Dorvane, MCP_Net})
        EXPECT_EQ(r.Autorisations[mode], attendu) << int(mode);

    // The older layouts start from other values.
    TypeAutorisationIntendancePersonnel intendance{};
    Init(intendance);
    EXPECT_TRUE(intendance.AccesAuxTravauxAEffectuer && intendance.CreerDesDemandesTravaux);
    TypeAutorisationAbsenceProf absence{true};
    Init(absence);
    EXPECT_FALSE(absence.AccesAbsenceProfs);
}

TEST(AutorisationPersonnel, LibellesOrigineEtReserves) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiAutorisationPersonnel &t = *base->XiAutorisationPersonnel;
    const uint32_t predefini = t.NumeroProfilParDefaut();
    ASSERT_NE(predefini, 0u);
    EXPECT_EQ(t.NumeroDeLibelle(u"Profil 1"_s), predefini);
    EXPECT_FALSE(t.EstModifiable(predefini) || t.EstSupprimable(predefini));
    // One name per profile; the origin index holds the predefined profile only.
    EXPECT_THROW(t.Creer(Nouveau(t, u"Profil 1"_s)), EExceptionCreationImpossible);
    EXPECT_THROW(t.Creer(Nouveau(t, u"Autre"_s, OCAPe_Pre_Profil1)), EExceptionCreationImpossible);
    const uint32_t a = t.Creer(Nouveau(t, u"Accueil"_s));
    t.Creer(Nouveau(t, u"Intendance"_s));
    EXPECT_TRUE(t.EstModifiable(a) && t.EstSupprimable(a));

    t.AjouterProfilReserve(a);
    t.AjouterProfilReserve(a);
    EXPECT_EQ(t.ProfilsReserves().Count(), 2);
    EXPECT_FALSE(t.EstSupprimable(a));

    // Emptied, nothing stays reserved and no number is the default profile any more.
    t.Vider();
    EXPECT_EQ(t.NumeroProfilParDefaut(), 0u);
    const uint32_t reutilise = t.Creer(Nouveau(t, u"Réutilisé"_s));
    EXPECT_TRUE(t.EstModifiable(reutilise) && t.EstSupprimable(reutilise));
    EXPECT_EQ(t.NumeroProfilParDefaut(), 0u);
}

// An older layout converted from a new profile keeps the rights it lacks as a new profile has
// them; from a cleared record they would be withdrawn. Each layout lacks some right a new
// profile grants; what the old record holds and what the conversion sets still win.
TEST(AutorisationPersonnel, AncienneDispositionGardeLesDefauts) {
    TXiAutorisationPersonnel t;
    TypeAutorisationPersonnel p;
    t.ValeursParDefautDe(p);
    const TypeRubriqueAutorisation &depart = p.Autorisations[MCP_Dorvane];
    ASSERT_TRUE(depart.AutCompetence.AccesBilansFinCycle);
    ASSERT_EQ(depart.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable, 1);
    ASSERT_TRUE(depart.AutAccesTAV.AccesTAVClasses);
    ASSERT_TRUE(depart.AutAbsence.AutoriserSaisie_Absence);

    const TypeRubriqueAutorisationAvant26 a26{};
    const TypeRubriqueAutorisationAvant27 a27{};
    const TypeRubriqueAutorisationAvant2017 a2017{};
    const struct {
        const char *Disposition;
        TypeRubriqueAutorisation Depuis, Vide;
    } cas[] = {{"26", a26.Convert(depart), a26.Convert()},
               {"27", a27.Convert(depart), a27.Convert()},
               {"2017", a2017.Convert(depart), a2017.Convert()}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.Disposition);
        const TypeRubriqueAutorisation &r = c.Depuis;
        // Absent from every older layout.
        EXPECT_TRUE(r.AutCompetence.AccesBilansFinCycle);
        EXPECT_FALSE(c.Vide.AutCompetence.AccesBilansFinCycle);
        // Stored by the old layout: the old value.
        EXPECT_FALSE(r.SaisieAutorisee);
        EXPECT_FALSE(r.AutAbsence.AutoriserSaisie_Absence);
        // Set by the conversion whatever the start.
        EXPECT_TRUE(r.AutCommunication.AutAlerte);
        EXPECT_FALSE(r.AutAbsenceProf.AccesAbsenceProfs);
    }
    // The bookings came in 2017, the timetable viewing and the roll-call sheet in 26.
    for (const auto *c : {&cas[0], &cas[1]}) {
        EXPECT_EQ(c->Depuis.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable, 1)
            << c->Disposition;
        EXPECT_EQ(c->Vide.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable, 0)
            << c->Disposition;
    }
    EXPECT_EQ(cas[2].Depuis.AutReservationSalleMateriel.NombreCyclesApresSaisieModifiable, 0);
    EXPECT_TRUE(cas[0].Depuis.AutIntendance.AccesAuxTravauxAEffectuer);
    EXPECT_TRUE(cas[0].Depuis.AutAccesTAV.AccesTAVClasses);
    EXPECT_FALSE(cas[0].Vide.AutAccesTAV.AccesTAVClasses);
    EXPECT_EQ(cas[0].Depuis.AutFeuilleAppel.SaisieNbJoursAvant, 10u);
    EXPECT_FALSE(cas[1].Depuis.AutAccesTAV.AccesTAVClasses);
    EXPECT_EQ(cas[1].Depuis.AutFeuilleAppel.SaisieNbJoursAvant, 0u);
}
