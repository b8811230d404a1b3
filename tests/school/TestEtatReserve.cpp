// The reserved-state rule of every school table, over the shared test base: a rollback gives
// the reserved numbers and protected sets back, Vider resets them, and a reserved row answers
// false to the modification and deletion tests as its table says.
#include "school/BaseEcoleEssai.h"
#include "school/calendrier/PeriodeCalendrier.h"
#include "school/calendrier/RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/OrigineCreationAlternance.h"
#include "school/cours/Ponderation.h"
#include "school/eleves/Civilite.h"
#include "school/eleves/OrigineCreationCivilite.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/FonctionProf.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/etablissement/OrigineCreationExamenScolaire.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/FonctionPersonnel.h"
#include "school/personnels/GenreFonctionPersonnel.h"
#include "school/personnels/OrigineCreationFonctionPersonnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// One reserved number of one table. The read and write closures hide that each table names its
// accessors differently, so a single loop can check them all. The table pointer and the closures
// only refer to the base, which must outlive the cases.
struct TCasReserve {
    const char *nom;
    TXiClientServeur_ *table;
    std::function<uint32_t()> lire;
    std::function<void(uint32_t)> ecrire;
    // The answer expected of EstModifiable: true for the main site, the default header, the
    // initial contract and the predefined relation, false for the others. Deletion needs no such
    // field, since it is expected to be refused in every case.
    bool modifiable; // the reserved row itself
};

// Reads no number itself: the values come out only when a test calls lire, so the list may be
// built at any moment of the base's life. B is a reference, so the closures that capture it reach
// the caller's base and stay valid after the return.
QList<TCasReserve> CasReserves(TBaseEcoleEssai &B) {
    // A table that keeps several reserved numbers has a case for each. XiAlternance, XiModalite,
    // XiNiveau and XiProfesseur therefore appear twice here, which matters to any loop that
    // empties tables.
    QList<TCasReserve> cas{
        {"site principal", B.XiSite, [&] { return B.XiSite->NumeroSitePrincipal(); },
         [&](uint32_t n) { B.XiSite->SetNumeroSitePrincipal(n); }, true},
        {"salle vide", B.XiSalle, [&] { return B.XiSalle->NumeroSalleVide(); },
         [&](uint32_t n) { B.XiSalle->SetNumeroSalleVide(n); }, false},
        {"alternance vide", B.XiAlternance,
         [&] { return B.XiAlternance->NumeroAlternancePredefinie(OCA_Vide); },
         [&](uint32_t n) { B.XiAlternance->SetNumeroAlternancePredefinie(OCA_Vide, n); }, false},
        {"alternance hebdomadaire", B.XiAlternance,
         [&] { return B.XiAlternance->NumeroAlternancePredefinie(OCA_Pre_H); },
         [&](uint32_t n) { B.XiAlternance->SetNumeroAlternancePredefinie(OCA_Pre_H, n); }, false},
        {"modalité vide", B.XiModalite, [&] { return B.XiModalite->NumeroModaliteVide(); },
         [&](uint32_t n) { B.XiModalite->SetNumeroModaliteVide(n); }, false},
        {"modalité CG", B.XiModalite, [&] { return B.XiModalite->NumeroModaliteCG(); },
         [&](uint32_t n) { B.XiModalite->SetNumeroModaliteCG(n); }, false},
        {"pondération réservée", B.XiPonderation,
         [&] { return B.XiPonderation->NumeroPonderationReservee(); },
         [&](uint32_t n) { B.XiPonderation->SetNumeroPonderationReservee(n); }, false},
        {"entête par défaut", B.XiEntete, [&] { return B.XiEntete->NumeroEnteteParDefaut(); },
         [&](uint32_t n) { B.XiEntete->SetNumeroEnteteParDefaut(n); }, true},
        {"genre d'établissement initial", B.XiGenreEtablissement,
         [&] { return B.XiGenreEtablissement->NumeroGenreEtablissementInitial(); },
         [&](uint32_t n) { B.XiGenreEtablissement->SetNumeroGenreEtablissementInitial(n); }, false},
        {"contrat initial", B.XiContrat, [&] { return B.XiContrat->NumeroContratInitial(); },
         [&](uint32_t n) { B.XiContrat->SetNumeroContratInitial(n); }, true},
        {"maquette de relevé standard", B.XiMaquetteReleve,
         [&] { return B.XiMaquetteReleve->NumeroMaquetteStandard(); },
         [&](uint32_t n) { B.XiMaquetteReleve->SetNumeroMaquetteStandard(n); }, false},
        {"classe vide", B.XiClasse, [&] { return B.XiClasse->NumeroClasseVide(); },
         [&](uint32_t n) { B.XiClasse->SetNumeroClasseVide(n); }, false},
        {"matière vide", B.XiMatiere, [&] { return B.XiMatiere->NumeroMatiereVide(); },
         [&](uint32_t n) { B.XiMatiere->SetNumeroMatiereVide(n); }, false},
        {"groupe vide", B.XiGroupe, [&] { return B.XiGroupe->NumeroGroupeVide(); },
         [&](uint32_t n) { B.XiGroupe->SetNumeroGroupeVide(n); }, false},
        {"partie par défaut", B.XiPartieDeClasse,
         [&] { return B.XiPartieDeClasse->NumeroPartieParDefaut(); },
         [&](uint32_t n) { B.XiPartieDeClasse->SetNumeroPartieParDefaut(n); }, false},
        {"niveau 6EME", B.XiNiveau, [&] { return B.XiNiveau->GetNumeroNiveauPredefini(1); },
         [&](uint32_t n) { B.XiNiveau->SetNumeroNiveauPredefini(1, n); }, false},
        {"niveau CM2", B.XiNiveau, [&] { return B.XiNiveau->GetNumeroNiveauPredefini(15); },
         [&](uint32_t n) { B.XiNiveau->SetNumeroNiveauPredefini(15, n); }, false},
        {"période année complète", B.XiPeriodeCalendrier,
         [&] { return B.XiPeriodeCalendrier->NumeroPeriodePredefinie(); },
         [&](uint32_t n) { B.XiPeriodeCalendrier->SetNumeroPeriodePredefinie(n); }, false},
        {"relation prédéfinie", B.XiRelationAlternancePeriodeCalendrierCalendrier,
         [&] {
             return B.XiRelationAlternancePeriodeCalendrierCalendrier->NumeroRelationPredefinie();
         },
         [&](uint32_t n) {
             B.XiRelationAlternancePeriodeCalendrierCalendrier->SetNumeroRelationPredefinie(n);
         },
         true},
        {"profil personnel par défaut", B.XiAutorisationPersonnel,
         [&] { return B.XiAutorisationPersonnel->NumeroProfilParDefaut(); },
         [&](uint32_t n) { B.XiAutorisationPersonnel->SetNumeroProfilParDefaut(n); }, false},
        {"objet envoi courrier", B.XiObjetDossier,
         [&] { return B.XiObjetDossier->NumeroObjetEnvoiCourrier(); },
         [&](uint32_t n) { B.XiObjetDossier->SetNumeroObjetEnvoiCourrier(n); }, false},
        {"professeur vide", B.XiProfesseur, [&] { return B.XiProfesseur->NumeroProfesseurVide(); },
         [&](uint32_t n) { B.XiProfesseur->SetNumeroProfesseurVide(n); }, false},
        {"professeur non désigné", B.XiProfesseur,
         [&] { return B.XiProfesseur->NumeroProfesseurNonDesigne(); },
         [&](uint32_t n) { B.XiProfesseur->SetNumeroProfesseurNonDesigne(n); }, false},
    };
    // Adds one case per official period, taking the values 0 to NombrePeriodesOfficielles - 1 as
    // the enumerators. These cases share one name, so a failure message does not tell which period
    // failed.
    for (int p = 0; p < NombrePeriodesOfficielles; ++p) {
        // A constant local to each turn, captured by value below: the closures run after the loop
        // has ended, when a reference to it or to p would dangle.
        const auto periode = TypePeriodeNotationOfficielle(p);
        // SetPeriodeOfficielle takes the number first and the period second, the reverse of
        // SetNumeroNiveauPredefini and SetNumeroAlternancePredefinie, where the key comes first.
        cas.append(
            {"période de notation officielle", B.XiPeriodeNotation,
             [&B, periode] { return B.XiPeriodeNotation->GetPeriodeOfficielle(periode); },
             [&B, periode](uint32_t n) { B.XiPeriodeNotation->SetPeriodeOfficielle(n, periode); },
             false});
    }
    return cas;
}
} // namespace

// Takes each reserved number through its life: set once the base is initialised, guarded by its
// table, given back by a rollback, and zero once the table is emptied. The case name goes with
// each check to say which table failed.
TEST(EtatReserve, NumerosReserves) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TBaseEcoleEssai &B = *base;
    for (const TCasReserve &c : CasReserves(B)) {
        const uint32_t reserve = c.lire();
        // Stops the whole test when a number was never set, because the checks after it would then
        // question row 0 instead of a reserved row.
        ASSERT_NE(reserve, 0u) << c.nom;
        EXPECT_EQ(c.table->EstModifiable(reserve), c.modifiable) << c.nom;
        EXPECT_FALSE(c.table->EstSupprimable(reserve)) << c.nom;
        // The written number only has to differ from the reserved one: with a reserved number of
        // 1, lire answers 101 inside the transaction and 1 again after the rollback.
        FaireEtAnnuler(B, [&] {
            c.ecrire(reserve + 100);
            // Shows that the write took effect. Without it, a setter that did nothing would also
            // pass the check made after the rollback.
            EXPECT_EQ(c.lire(), reserve + 100) << c.nom;
        });
        EXPECT_EQ(c.lire(), reserve) << c.nom;
    }
    // A second loop, because emptying a table clears all its reserved numbers. If Vider ran at the
    // end of the first loop, the weekly alternance would already be 0 when its turn came after the
    // empty one, and ASSERT_NE would stop the test.
    for (const TCasReserve &c : CasReserves(B)) {
        // A table with several cases is emptied once for each, so Vider must also leave 0 when it
        // runs on a table already emptied.
        c.table->Vider();
        EXPECT_EQ(c.lire(), 0u) << c.nom;
    }
}

// Follows two rows per table: one that is in the protected set from the start, and an ordinary one
// that joins the set inside a transaction and must leave it with the rollback. Vider must then
// forget the set itself.
TEST(EtatReserve, EnsemblesProteges) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TBaseEcoleEssai &B = *base;
    // The ordinary rows are made here, outside any transaction of FaireEtAnnuler, so the later
    // rollbacks undo their protection and not the rows themselves.
    const uint32_t civilite = B.XiCivilite->Creer(TypeCivilite{0, OCC_Utilisateur, u"Dr"_s, {}});
    const uint32_t ponderation = B.XiPonderation->Creer(TypePonderation{0, 3, 2, false});
    TypePeriodeNotation p;
    B.XiPeriodeNotation->ValeursParDefautDe(p);
    p.Libelle = u"Bac blanc"_s;
    const uint32_t periode = B.XiPeriodeNotation->Creer(p);
    const uint32_t fonction =
        B.XiFonctionProf->Creer(TypeFonctionProf{0, OCFP_Utilisateur, u"CPE"_s});
    TypeAutorisationPersonnel profil;
    B.XiAutorisationPersonnel->ValeursParDefautDe(profil);
    profil.Libelle = u"Surveillants"_s;
    const uint32_t profilPersonnel = B.XiAutorisationPersonnel->Creer(profil);
    // The origin is written with its enumeration's name because the teachers' functions above use
    // an enumerator also called OCFP_Utilisateur.
    const uint32_t fonctionPersonnel = B.XiFonctionPersonnel->Creer(
        TypeFonctionPersonnel{0, TypeOrigineCreationFonctionPersonnel::OCFP_Utilisateur,
                              u"Gestionnaire"_s, FP_Administratif});
    // Starts from a value-initialised record, where the period and the profile above start from
    // their table's defaults; only the label is filled in.
    TypeSMSTypeCP sms{};
    sms.Libelle = u"Rappel"_s;
    const uint32_t smsType = B.XiSMSType->Creer(sms);
    const uint32_t examen = B.XiExamenScolaire->Creer(
        TypeExamenScolaire{0, OCES_Utilisateur, u"CFG"_s, u"CFG"_s, u"CFG"_s, {}});
    // The numbers are looked up once, while the array is built, so they are known before any table
    // is emptied. Membership goes through a closure because some tables answer it with a method of
    // their own, while others only expose the set, which is asked with Contains.
    const struct {
        const char *nom;
        TXiClientServeur_ *table;
        uint32_t protegee, ajoutee;
        std::function<void(uint32_t)> proteger;
        std::function<bool(uint32_t)> estProtegee;
    } cas[] = {
        {"civilités", B.XiCivilite, B.XiCivilite->CiviliteDeNom(u"M."_s), civilite,
         [&](uint32_t n) { B.XiCivilite->ProtegerCivilite(n); },
         [&](uint32_t n) { return B.XiCivilite->EstProtegee(n); }},
        {"pondérations", B.XiPonderation, B.PonderationParDefaut, ponderation,
         [&](uint32_t n) { B.XiPonderation->AjouterPonderationProtegee(n); },
         [&](uint32_t n) { return B.XiPonderation->EstPonderationProtegee(n); }},
        {"fonctions", B.XiFonctionProf, B.XiFonctionProf->NumeroFonctionDeLibelle(u"ENSEIGNT"_s),
         fonction, [&](uint32_t n) { B.XiFonctionProf->AjouterFonctionProtegee(n); },
         [&](uint32_t n) { return B.XiFonctionProf->EstFonctionProtegee(n); }},
        {"périodes de notation non modifiables", B.XiPeriodeNotation,
         B.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre), periode,
         [&](uint32_t n) { B.XiPeriodeNotation->AjouterPeriodeNonModifiable(n); },
         [&](uint32_t n) { return B.XiPeriodeNotation->PeriodesNonModifiables().Contains(n); }},
        {"profils personnels réservés", B.XiAutorisationPersonnel,
         B.XiAutorisationPersonnel->NumeroProfilParDefaut(), profilPersonnel,
         [&](uint32_t n) { B.XiAutorisationPersonnel->AjouterProfilReserve(n); },
         [&](uint32_t n) { return B.XiAutorisationPersonnel->ProfilsReserves().Contains(n); }},
        {"fonctions personnel réservées", B.XiFonctionPersonnel,
         B.XiFonctionPersonnel->NumeroDeNom(u"CPE"_s), fonctionPersonnel,
         [&](uint32_t n) { B.XiFonctionPersonnel->AjouterFonctionReservee(n); },
         [&](uint32_t n) { return B.XiFonctionPersonnel->FonctionsReservees().Contains(n); }},
        {"modèles de SMS réservés", B.XiSMSType,
         B.XiSMSType->NumeroDeGenreLibelleProduits(GI_Responsable, u"Absence"_s,
                                                   {PKV_DIZUDO, PKV_TAV}),
         smsType, [&](uint32_t n) { B.XiSMSType->AjouterSMSTypeReserve(n); },
         [&](uint32_t n) { return B.XiSMSType->EstSMSTypeReserve(n); }},
        {"examens protégés", B.XiExamenScolaire,
         B.XiExamenScolaire->NumeroExamenDOrigine(OCES_Pre_SerieGenerale), examen,
         [&](uint32_t n) { B.XiExamenScolaire->AjouterExamenProtege(n); },
         [&](uint32_t n) { return B.XiExamenScolaire->ExamensProteges().Contains(n); }},
    };
    // Each table has a single case here, so it can be emptied at the end of its own turn without
    // spoiling a later one.
    for (const auto &c : cas) {
        EXPECT_TRUE(c.estProtegee(c.protegee)) << c.nom;
        EXPECT_FALSE(c.table->EstSupprimable(c.protegee)) << c.nom;
        // The starting point for the ordinary row: if it were refused already, the refusal
        // expected inside the transaction would prove nothing about the protection.
        EXPECT_TRUE(c.table->EstSupprimable(c.ajoutee)) << c.nom;
        FaireEtAnnuler(B, [&] {
            // Joining the set must count at once, before the transaction ends: the same row that
            // could be deleted a moment ago is now refused.
            c.proteger(c.ajoutee);
            EXPECT_FALSE(c.table->EstSupprimable(c.ajoutee)) << c.nom;
        });
        // The row outlives the rollback, so this answer changes back only if the set lost its new
        // member.
        EXPECT_TRUE(c.table->EstSupprimable(c.ajoutee)) << c.nom;
        c.table->Vider();
        // Asks the set by number rather than through EstSupprimable, since the row has gone with
        // the table and only the set's own memory of it is in question.
        EXPECT_FALSE(c.estProtegee(c.protegee)) << c.nom;
    }
}
