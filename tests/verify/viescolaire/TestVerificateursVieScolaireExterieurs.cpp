#include "verify/viescolaire/VerificateursVieScolaireExterieurs.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesPersonnesExterieuresVerifiees.h"

#include "school/BaseEcoleEssai.h"

#include "school/eleves/Authentifiant.h"

#include "school/familles/Entreprise.h"
#include "school/familles/Famille.h"
#include "school/familles/MaitreDeStage.h"
#include "school/intendance/ExecutantTravaux.h"
#include "school/notation/FamilleGenerique.h"
#include "school/personnels/InspecteurPedagogique.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/FraisStage.h"
#include "school/stages/OffreDeStage.h"
#include "school/suivi/OrientationEleve.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/NatureSanction.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/ObservationIndividuEleve.h"
#include "school/viescolaire/PassageInfirmerie.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Without a users base nobody is connected: the reporter becomes staff member 0.
TEST(VerificateursVieScolaireExterieurs, RapporteurPerduDIncident) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t prof = base->XiProfesseur->Creer(base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    TypeIncident i = base->XiIncident->Defaut();
    // The reporter is a kind and a number read together, and the correction has to rewrite both.
    i.GenreRapporteur = GIA_Professeur;
    i.NumeroRapporteur = prof;
    const uint32_t incident = base->XiIncident->Creer(i);
    // Deleting the teacher after the incident is stored leaves the reporter's number without a
    // target.
    base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{prof});
    const QString texte = CorrigerTableEntiere<TVerificateurIncident>(*base, base->XiIncident);
    EXPECT_TRUE(texte.contains(
        u"Modification article Incident effectuée (Table TXiIncident ArticleNumero %1)"_s.arg(
            incident)))
        << texte.toStdString();
    // Stops the test if the incident is gone, since the following lines dereference the result of
    // Get.
    ASSERT_TRUE(base->XiIncident->Existe(incident));
    // The replacement kind is staff, whereas sanctions and medical visits that lose their author
    // go to the administration.
    EXPECT_EQ(base->XiIncident->Get(incident)->GenreRapporteur, GIA_Personnel);
    EXPECT_EQ(base->XiIncident->Get(incident)->NumeroRapporteur, 0u);
    // Staff number 0 must be accepted as it stands; otherwise each pass would modify the incident
    // again.
    EXPECT_EQ(CorrigerTableEntiere<TVerificateurIncident>(*base, base->XiIncident), QString());
}

// A family with an empty set of kinds can't be repaired, so the correction deletes it. A second
// family with one kind acts as a control: deleting too much would make the test fail as well.
TEST(VerificateursVieScolaireExterieurs, FamilleSansGenreSupprimee) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t vide = base->XiFamille->Creer(TypeFamille{0, u"Vide"_s, {}}),
                   classes = base->XiFamille->Creer(TypeFamille{0, u"Classes"_s, {FAM_Classe}});
    // The first pass only reports. It must run before the correcting one, which removes the row
    // that the message is about.
    const QString test = VerifierTable<TVerificateurFamille>(*base, base->XiFamille, false);
    EXPECT_TRUE(test.contains(u"GenreFamille incorrect pour la Famille numéro %1"_s.arg(vide)))
        << test.toStdString();
    // The report is ignored here because the outcome is read from the table itself.
    VerifierTable<TVerificateurFamille>(*base, base->XiFamille, true);
    EXPECT_FALSE(base->XiFamille->Existe(vide));
    EXPECT_TRUE(base->XiFamille->Existe(classes));
}

// Every declared field is found in its table's record: a misspelt one would be dropped.
TEST(VerificateursVieScolaireExterieurs, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> p = CreerBaseEcoleEssai();
    TBaseEcoleEssai &b = *p;
    // Retenus is computed from the verifier and the table's record, and Declares is the number
    // written by hand in the row. They differ when a field name isn't found in the record, or when
    // a field was added without updating the row.
    struct TCas {
        const char *Nom;
        int32_t Retenus, Declares;
    };
    // Written out in full, each row names the verifier and the table it is applied to. The two
    // must belong together, since the fields are looked up in that table's record.
    const TCas cas[] = {
        {"Incident", CorrecteursRetenus<TVerificateurIncident>(b, b.XiIncident), 4},
        {"Dossier", CorrecteursRetenus<TVerificateurDossier>(b, b.XiDossier), 6},
        {"ElementDossier", CorrecteursRetenus<TVerificateurElementDossier>(b, b.XiElementDossier),
         2},
        {"ObjetDossier", CorrecteursRetenus<TVerificateurObjetDossier>(b, b.XiObjetDossier), 1},
        {"ObservationIndividuEleve",
         CorrecteursRetenus<TVerificateurObservationIndividuEleve>(b, b.XiObservationIndividuEleve),
         4},
        {"PassageInfirmerie",
         CorrecteursRetenus<TVerificateurPassageInfirmerie>(b, b.XiPassageInfirmerie), 4},
        {"MotifAbsenceEleve",
         CorrecteursRetenus<TVerificateurMotifAbsenceEleve>(b, b.XiMotifAbsenceEleve), 2},
        {"MotifRetard", CorrecteursRetenus<TVerificateurMotifRetard>(b, b.XiMotifRetard), 2},
        {"NaturePunition", CorrecteursRetenus<TVerificateurNaturePunition>(b, b.XiNaturePunition),
         2},
        {"NatureSanction", CorrecteursRetenus<TVerificateurNatureSanction>(b, b.XiNatureSanction),
         2},
        {"ParcoursEducatif",
         CorrecteursRetenus<TVerificateurParcoursEducatif>(b, b.XiParcoursEducatif), 2},
        {"OrientationEleve",
         CorrecteursRetenus<TVerificateurOrientationEleve>(b, b.XiOrientationEleve), 6},
        {"FamilleGenerique",
         CorrecteursRetenus<TVerificateurFamilleGenerique>(b, b.XiFamilleGenerique), 1},
        {"Entreprise", CorrecteursRetenus<TVerificateurEntreprise>(b, b.XiEntreprise), 3},
        {"OffreDeStage", CorrecteursRetenus<TVerificateurOffreDeStage>(b, b.XiOffreDeStage), 4},
        {"MaitreDeStage", CorrecteursRetenus<TVerificateurMaitreDeStage>(b, b.XiMaitreDeStage), 7},
        {"FraisStage", CorrecteursRetenus<TVerificateurFraisStage>(b, b.XiFraisStage), 3},
        {"InspecteurPedagogique",
         CorrecteursRetenus<TVerificateurInspecteurPedagogique>(b, b.XiInspecteurPedagogique), 6},
        {"ExecutantTravaux",
         CorrecteursRetenus<TVerificateurExecutantTravaux>(b, b.XiExecutantTravaux), 2},
    };
    // Every mismatch is reported with its table's name, because EXPECT doesn't end the loop.
    for (const TCas &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// Gives an inspector a new login of the kind, as the inspector service does.
class TFauxServiceInspecteur : public TObjetInterfacable,
                               public IServiceInspecteurPedagogiqueVerifie {
    TAV_INTERFACES(TFauxServiceInspecteur, TObjetInterfacable, IServiceInspecteurPedagogiqueVerifie)
public:
    explicit TFauxServiceInspecteur(TBaseEcoleEssai &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void AffecterAuthentifiantInitialDeGenre(uint32_t ANumero,
                                             TypeGenreAuthentifiant AGenre) override {
        // Thrown before anything is recorded or written, so a refused request leaves Genres, the
        // logins and the inspector's row untouched.
        if (Refuser) throw std::runtime_error("refusé");
        // Added before the login is named, so the size already counts this request: the first
        // login is called nouveau1, the second nouveau2.
        Genres.append(AGenre);
        // A working copy of the whole row; changing one login number and writing the copy back
        // keeps the other fields.
        TypeInspecteurPedagogique i = *FBase.XiInspecteurPedagogique->Get(ANumero);
        // A workspace login goes into its own field and any other kind into the main one. The CAS
        // field is never filled here.
        const uint32_t a = FBase.CreerAuthentifiant(u"nouveau%1"_s.arg(Genres.size()), AGenre);
        (AGenre == GAut_ENT ? i.NumeroAuthentifiantENT : i.NumeroAuthentifiant) = a;
        FBase.XiInspecteurPedagogique->Modifier(ANumero, i);
    }
    // The kinds requested and not refused, in order of call. The test reads it to learn which
    // logins the verifier asked for.
    QList<TypeGenreAuthentifiant> Genres;
    // May be switched between two corrections on the same installed service.
    bool Refuser = false;

private:
    // Not owned; the base has to outlive the calls made to this service.
    TBaseEcoleEssai &FBase;
};

// A lost workspace login is made again of its kind; a lost CAS login becomes 0 without a new
// one; a refusal keeps the row as it was.
TEST(VerificateursVieScolaireExterieurs, AuthentifiantsPerdusDInspecteur) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    // The concrete type is kept so that the test can switch the refusal and read the recorded
    // kinds, while the verifier reaches the same object through the interface.
    const TPtr<TFauxServiceInspecteur> service =
        InstallerServiceEssai<IServiceInspecteurPedagogiqueVerifie, TFauxServiceInspecteur>(*b);
    TypeInspecteurPedagogique i = b->XiInspecteurPedagogique->Defaut();
    i.Nom = u"ROY"_s;
    i.Prenom = u"Léo"_s;
    // Three logins of different kinds are created, but only the last two are deleted below. The
    // main one shows that a valid login is left alone.
    i.NumeroAuthentifiant = b->CreerAuthentifiant(u"roy"_s, GAut_Dizudo);
    i.NumeroAuthentifiantENT = b->CreerAuthentifiant(u"roy-ent"_s, GAut_ENT);
    i.NumeroAuthentifiantCAS = b->CreerAuthentifiant(u"roy-cas"_s, GAut_CAS);
    const uint32_t n = b->XiInspecteurPedagogique->Creer(i);
    // As a damaged file holds it: the workspace and CAS logins are gone.
    b->XiAuthentifiant->SupprimerNumeros(
        TCardinalDynArray{i.NumeroAuthentifiantENT, i.NumeroAuthentifiantCAS});

    // The refusal is tried first, while the row is still damaged; after a successful correction
    // there would be nothing left to refuse.
    service->Refuser = true;
    const QString refus =
        CorrigerTableEntiere<TVerificateurInspecteurPedagogique>(*b, b->XiInspecteurPedagogique);
    // The exception must not escape from the correction: it has to end up as a line in the report
    // that names this inspector.
    EXPECT_TRUE(refus.contains(u"Modification article impossible (Table TXiInspecteurPedagogique "
                               u"ArticleNumero %1)"_s.arg(n)))
        << refus.toStdString();
    // The old number is still there although its login no longer exists, so the failed attempt
    // neither cleared nor replaced it.
    EXPECT_EQ(b->XiInspecteurPedagogique->Get(n)->NumeroAuthentifiantENT, i.NumeroAuthentifiantENT);

    service->Refuser = false;
    const QString correction =
        CorrigerTableEntiere<TVerificateurInspecteurPedagogique>(*b, b->XiInspecteurPedagogique);
    // Exactly one request, for the workspace kind. This also shows that no CAS login was asked
    // for, and the refused attempt isn't counted because it threw before being recorded.
    EXPECT_EQ(service->Genres, QList<TypeGenreAuthentifiant>{GAut_ENT}) << correction.toStdString();
    const TypeInspecteurPedagogique &lu = *b->XiInspecteurPedagogique->Get(n);
    // The number itself is not fixed in advance; what matters is that it now leads to an existing
    // login.
    EXPECT_TRUE(b->XiAuthentifiant->Existe(lu.NumeroAuthentifiantENT));
    EXPECT_EQ(lu.NumeroAuthentifiant, i.NumeroAuthentifiant);
    // Unlike the workspace login, this one is simply cleared, and 0 stands for having none.
    EXPECT_EQ(lu.NumeroAuthentifiantCAS, 0u);
    // The third pass has nothing to report, so both the new workspace login and the cleared CAS
    // number are accepted.
    EXPECT_EQ(
        CorrigerTableEntiere<TVerificateurInspecteurPedagogique>(*b, b->XiInspecteurPedagogique),
        QString());
}

} // namespace
