/*
 * Tests the service verifier on a small school base: rows are put in a sound or damaged state,
 * checks run, and the message text, the rows and the calls made are compared. The fixture builds
 * classes, a group, subjects and teachers, and registers one fake object as the five services the
 * corrections ask for. That fake writes to the same base and notes calls in order, so a repair can
 * be followed both in the tables and in the call list. Verifier runs the whole table with or
 * without correction, while Unitaire runs a single check, which corrects. Several tests end on
 * another correcting run that must return an empty text, proof that the repair holds.
 */
#include "verify/notation/VerificateurService.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesServiceVerifies.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"
#include "school/familles/RelationClassePP.h"
#include "school/notation/Devoir.h"
#include "school/notation/NoteDEleve.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationDevoirService.h"
#include "school/notation/RelationNiveauMetaMatiere.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/AnneeScolaireEssai.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The services the checks call, on the tables, each call noted.
class TFauxServicesService : public TObjetInterfacable,
                             public IServiceServiceVerifie,
                             public IServiceSousMatiere,
                             public IServiceRelationPeriodeNotationService,
                             public IServiceRelationNiveauMetaMatiere,
                             public IServiceRelationProfMetaMatiere {
    TAV_INTERFACES(TFauxServicesService, TObjetInterfacable, IServiceServiceVerifie,
                   IServiceSousMatiere, IServiceRelationPeriodeNotationService,
                   IServiceRelationNiveauMetaMatiere, IServiceRelationProfMetaMatiere)
public:
    explicit TFauxServicesService(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Entries stand in call order, a name and one argument. Tests compare the whole list, so a
    // reworded or extra entry breaks them. Nothing here empties it: a test that needs a fresh list
    // must clear it.
    QStringList Appels;

    // --- services ---
    void Creer(TypeService &AService, const TCardinalDynArray &, uint32_t &ACree) override {
        // A service without a parent names itself as father. Its Ident is read back from the
        // stored row, so the row is created with 0 and then changed. ACree receives the row
        // number, not the ident.
        Appels.append(u"Creer"_s);
        AService.IdentServicePere = 0;
        ACree = FBase.XiService->Creer(AService);
        Changer(ACree, [&](TypeService &s) { s.IdentServicePere = s.Ident; });
    }
    // The record is written whole and the entry keeps just the row number, so a test has to read
    // the table to see which field changed.
    void Modifier(uint32_t AService, TypeService &ARecord) override {
        Appels.append(u"Modifier %1"_s.arg(AService));
        FBase.XiService->Modifier(AService, ARecord);
    }
    void Supprimer(uint32_t AService, bool) override {
        Appels.append(u"Supprimer %1"_s.arg(AService));
        FBase.XiService->SupprimerNumeros(TCardinalDynArray{AService});
    }
    // The part is a copy of the group service, so it keeps the group's subject, teacher and group
    // number. Only the class and the father change, the father being the Ident of the group
    // service.
    void CreerServicePartieGroupePourClasse(uint32_t AGroupe, uint32_t AClasse,
                                            uint32_t &ACree) override {
        Appels.append(u"Partie %1"_s.arg(AClasse));
        TypeService r = FBase.XiService->GetExistant(AGroupe);
        r.NumeroClasse = AClasse;
        r.IdentServicePere = 0;
        ACree = FBase.XiService->Creer(r);
        Changer(ACree, [&](TypeService &s) {
            s.IdentServicePere = FBase.XiService->GetExistant(AGroupe).Ident;
        });
    }
    // The copied row keeps the IdentServicePere of AService. When AService is a whole service
    // naming itself, that value already points at it, so no second write is needed. The
    // co-teaching flag is cleared because the copy would otherwise inherit it.
    void CreerSousService(uint32_t AService, uint32_t ASousMatiere, double, bool, bool,
                          uint32_t AProfesseur, uint32_t &ACree) override {
        // The teacher is noted rather than the sub-subject, since the co-teaching test needs to
        // know for whom the sub-service was made.
        Appels.append(u"SousService %1"_s.arg(AProfesseur));
        TypeService r = FBase.XiService->GetExistant(AService);
        r.GenreService = GS_SousMatiere;
        r.NumeroMatiere = ASousMatiere;
        r.NumeroProfesseur = AProfesseur;
        r.EstEnCoEnseignement = false;
        ACree = FBase.XiService->Creer(r);
    }
    // Rewrites the teacher of this one row; class parts and sub-services keep theirs.
    void ModifierProfesseurResponsable(uint32_t AService, uint32_t AProfesseur) override {
        Appels.append(u"Responsable %1"_s.arg(AProfesseur));
        Changer(AService, [&](TypeService &s) { s.NumeroProfesseur = AProfesseur; });
    }
    void ModifierStatutCoEnseignement(uint32_t AService, bool AStatut) override {
        Appels.append(u"CoEnseignement %1"_s.arg(AStatut));
        Changer(AService, [&](TypeService &s) { s.EstEnCoEnseignement = AStatut; });
    }
    // The new sub-subject goes into NumeroMatiere, the same column that holds the subject of a
    // whole service. The middle argument is not used.
    void ModifierMatiere(uint32_t AService, uint32_t, uint32_t ASousMatiere) override {
        Appels.append(u"Matiere %1"_s.arg(ASousMatiere));
        Changer(AService, [&](TypeService &s) { s.NumeroMatiere = ASousMatiere; });
    }
    // --- sub-subjects ---
    void CreerDeMatiere(uint32_t AMatiere, uint32_t &ACree) override {
        // The sub-subject bears the label of its subject, for example MATHS under MATHS. An
        // existing one is reused and a row is made only when the lookup gives 0, so repeated calls
        // do not pile up duplicates.
        Appels.append(u"SousMatiereDe %1"_s.arg(AMatiere));
        const QString libelle = FBase.XiMatiere->GetExistant(AMatiere).Libelle;
        ACree = FBase.XiSousMatiere->NumeroSousMatiere(AMatiere, libelle);
        if (ACree == 0) ACree = FBase.XiSousMatiere->Creer(TypeSousMatiere{0, AMatiere, libelle});
    }
    // Unlike CreerDeMatiere, this creates without looking for an existing label: the caller must
    // have found none.
    void Creer(uint32_t AMere, const QString &ALibelle, uint32_t &ACree) override {
        Appels.append(u"SousMatiere %1"_s.arg(ALibelle));
        ACree = FBase.XiSousMatiere->Creer(TypeSousMatiere{0, AMere, ALibelle});
    }
    // --- period rows ---
    void CreerSurModele(TypeRelationPeriodeNotationService &ARelation, uint32_t &ACree) override {
        // Stores the model as received, its active flag included. The entry has the same wording
        // as the one from Creer below, so a test cannot tell from the list which of the two ways
        // was taken.
        Appels.append(u"Periode %1"_s.arg(ARelation.NumeroPeriodeNotation));
        ACree = FBase.XiRelationPeriodeNotationService->Creer(ARelation);
    }
    void Creer(uint32_t APeriode, uint32_t AService, uint32_t &ACree) override {
        Appels.append(u"Periode %1"_s.arg(APeriode));
        // Here the fields other than period and service come from the table's defaults, the active
        // flag among them.
        TypeRelationPeriodeNotationService r;
        FBase.XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        ACree = FBase.XiRelationPeriodeNotationService->Creer(r);
    }
    void ModifierPeriodeActive(uint32_t ARelation, bool AActive) override {
        Appels.append(u"Active %1"_s.arg(AActive));
        auto r = FBase.XiRelationPeriodeNotationService->GetExistant(ARelation);
        r.PeriodeActive = AActive;
        FBase.XiRelationPeriodeNotationService->Modifier(ARelation, r);
    }
    // Leaves no entry in Appels, so a test that compares the list does not see this call.
    void ModifierUniquementNotesSupA10(uint32_t ARelation, bool AValeur) override {
        auto r = FBase.XiRelationPeriodeNotationService->GetExistant(ARelation);
        r.UniquementNotesSupA10 = AValeur;
        FBase.XiRelationPeriodeNotationService->Modifier(ARelation, r);
    }
    // --- meta-subjects ---
    void AffecterNiveauALaMetaMatiere(uint32_t ANiveau, uint32_t AMeta, uint32_t &ACree) override {
        // Only the level is noted, not the meta-subject; the test that reads this entry has a
        // single meta-subject of its own.
        Appels.append(u"NiveauMeta %1"_s.arg(ANiveau));
        TypeRelationNiveauMetaMatiere r = FBase.XiRelationNiveauMetaMatiere->Defaut();
        r.NumeroNiveau = ANiveau;
        r.NumeroMetaMatiere = AMeta;
        ACree = FBase.XiRelationNiveauMetaMatiere->Creer(r);
    }
    // The parameters run teacher, meta-subject, level, all of the same integer type, so a swapped
    // pair would compile. The key lookup used by the test takes them in another order.
    void Creer(uint32_t AProfesseur, uint32_t AMeta, uint32_t ANiveau, uint32_t &ACree) override {
        Appels.append(u"ProfMeta %1"_s.arg(ANiveau));
        TypeRelationProfMetaMatiere r = FBase.XiRelationProfMetaMatiere->Defaut();
        r.NumeroProfesseur = AProfesseur;
        r.NumeroMetaMatiere = AMeta;
        r.NumeroNiveau = ANiveau;
        ACree = FBase.XiRelationProfMetaMatiere->Creer(r);
    }

private:
    TBaseViVur &FBase;
    // Works on a copy that AChanger edits by reference, then writes the full record back. It notes
    // nothing itself, so a public method that goes through it leaves just its own entry.
    template <class F> void Changer(uint32_t AService, F AChanger) {
        TypeService s = FBase.XiService->GetExistant(AService);
        AChanger(s);
        FBase.XiService->Modifier(AService, s);
    }
};

// Classes 4A, 4B and 4C, a group LV2 of 4A and 4B, maths with its sub-subject Oral, French
// with its own Oral, two teachers.
struct Services : TAnneeScolaireEssai {
    // Kept besides the registered pointers so that tests can read and clear Appels.
    TPtr<TFauxServicesService> Faux;
    // These are row numbers. Father and attachment columns hold an Ident instead, so compare them
    // through Ident() and never with these values directly.
    uint32_t Maths = 0, Oral = 0, Francais = 0, OralFrancais = 0, Ecrit = 0;
    uint32_t Pic = 0, Roy = 0, A = 0, B = 0, C = 0, Lv2 = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Maths = Matiere(u"MATHS"_s);
        Francais = Matiere(u"FRANCAIS"_s);
        // Maths and French both get a sub-subject labelled Oral. The shared label lets a test
        // check that a wrong sub-subject is replaced by its namesake in the right subject.
        Oral = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Oral"_s});
        Ecrit = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Maths, u"Ecrit"_s});
        OralFrancais = Base->XiSousMatiere->Creer(TypeSousMatiere{0, Francais, u"Oral"_s});
        Pic = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
        Roy = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ROY"_s, u"Léo"_s));
        A = Base->CreerClasse(u"4A"_s);
        B = Base->CreerClasse(u"4B"_s);
        C = Base->CreerClasse(u"4C"_s);
        TypeGroupe g;
        Base->XiGroupe->ValeursParDefautDe(g);
        g.NomTav = g.NomDorvane = u"LV2"_s;
        Lv2 = Base->XiGroupe->Creer(g);
        // Only 4A and 4B belong to the group; 4C stays outside so that tests can use it as a
        // foreign class or add it later.
        for (const uint32_t classe : {A, B})
            Base->XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, Lv2, classe, TypeGenreRessource::Classe});
        Faux = Creer<TFauxServicesService>(*Base);
        auto &extensions = Base->DictionnaireExtensions();
        // The same object is registered under each interface identifier. Every registration casts
        // to its own interface first, because with multiple inheritance each one is a distinct
        // base subobject with its own pointer.
        const TPtr<IInterface> i(static_cast<IServiceServiceVerifie *>(Faux.get()));
        extensions.AjouterExtension(IServiceServiceVerifie::IID, i);
        extensions.AjouterExtension(
            IServiceSousMatiere::IID,
            TPtr<IInterface>(static_cast<IServiceSousMatiere *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceRelationPeriodeNotationService::IID,
            TPtr<IInterface>(static_cast<IServiceRelationPeriodeNotationService *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceRelationNiveauMetaMatiere::IID,
            TPtr<IInterface>(static_cast<IServiceRelationNiveauMetaMatiere *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceRelationProfMetaMatiere::IID,
            TPtr<IInterface>(static_cast<IServiceRelationProfMetaMatiere *>(Faux.get())));
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    // A service of APere (itself without one), of Pic unless told.
    uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere = 0,
                     TypeGenreService AGenre = GS_Matiere, uint32_t AMatiere = 0,
                     uint32_t AProfesseur = 0) {
        TypeService r;
        Base->XiService->ValeursParDefautDe(r);
        r.GenreService = AGenre;
        // With no subject given, a whole service gets Maths and a sub-service gets Oral, one of
        // its sub-subjects. The column therefore holds a subject or a sub-subject number depending
        // on the kind.
        r.NumeroMatiere = AMatiere ? AMatiere : AGenre == GS_Matiere ? Maths : Oral;
        r.NumeroClasse = AClasse;
        r.NumeroGroupe = AGroupe;
        r.NumeroProfesseur = AProfesseur ? AProfesseur : Pic;
        const uint32_t n = Base->XiService->Creer(r);
        // The father needs an Ident from a stored row, so it is set after creation. With APere at
        // 0 the row names itself, which also applies to a sub-service: a test that wants no father
        // must call Pere with 0.
        Pere(n, APere ? APere : n);
        return n;
    }
    void Pere(uint32_t AService, uint32_t APere) {
        TypeService r = Base->XiService->GetExistant(AService);
        // Takes a row number and stores that row's Ident; 0 clears the link. No check is made, so
        // tests can build loops and wrong fathers with it.
        r.IdentServicePere = APere ? Base->XiService->GetExistant(APere).Ident : 0;
        Base->XiService->Modifier(AService, r);
    }
    uint32_t Periode(uint32_t APeriode, uint32_t AService, bool AActive) {
        TypeRelationPeriodeNotationService r;
        Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
        r.NumeroPeriodeNotation = APeriode;
        r.NumeroService = AService;
        r.PeriodeActive = AActive;
        return Base->XiRelationPeriodeNotationService->Creer(r);
    }
    // The row for this period and service is expected to exist; a test that is unsure of it should
    // ask RelationDePeriodeEtService first.
    bool Active(uint32_t APeriode, uint32_t AService) {
        const auto &t = *Base->XiRelationPeriodeNotationService;
        return t.GetExistant(t.RelationDePeriodeEtService(APeriode, AService)).PeriodeActive;
    }
    // A homework of the service, marked for one pupil of 4A.
    void DevoirNote(uint32_t AService) {
        TypeDevoir d;
        Base->XrEverer->ValeursParDefautDe(d);
        d.NumeroService = AService;
        d.DateDevoir = J(2021, 10, 12);
        d.Bareme = 20;
        const uint32_t devoir = Base->XrEverer->Creer(d);
        // The link ties the homework to the service in the first official period. The homework row
        // already names the service, and both are filled to agree.
        Base->XiRelationDevoirService->Creer(TypeRelationDevoirService{
            0, devoir, AService, Base->XiPeriodeNotation->PremierePeriodeOfficielle({}), 0});
        // Each call makes a new pupil, placed in 4A whatever the class of the service, for the
        // school year around the homework's date.
        const uint32_t eleve = Base->CreerEleve(u"DUPONT"_s);
        Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::Classe, A, eleve, J(2021, 9, 1), J(2022, 7, 1)});
        Base->XiNoteDEleve->Creer(TypeNoteDEleve{0, 12, eleve, devoir, {}});
    }
    uint32_t IdentPere(uint32_t AService) {
        return Base->XiService->GetExistant(AService).IdentServicePere;
    }
    uint32_t Ident(uint32_t AService) { return Base->XiService->GetExistant(AService).Ident; }
    // An empty text means that nothing was reported. With ACorriger false the rows and the call
    // list must stay as they were.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurService>(*Base, Base->XiService, ACorriger);
    }
    // The check is a template argument, so its address is fixed at compile time. There is no
    // verify-only mode here: the check called repairs the base, and calling it twice tests the
    // repaired state.
    template <void (*F)(TBaseViVur &, TPtr<IErreur> &)> QString Unitaire() {
        TPtr<IErreur> resultat;
        F(*Base, resultat);
        return TexteErreur(resultat);
    }
};

// The number is the count of correctors kept for the service table. It must be raised or lowered
// along with the fields the verifier declares.
TEST_F(Services, LesCorrecteursTrouventLeursChamps) {
    EXPECT_EQ(CorrecteursRetenus<TVerificateurService>(*Base, Base->XiService), 6);
}

// Every service row, for a verify-only run to leave equal.
std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool>>
ClicheServices(TBaseViVur &ABase) {
    // Five columns are captured: number, father, subject, teacher and co-teaching flag. A change
    // to another column, such as the attachment, would not show in the comparison.
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t, uint32_t, bool>> v;
    for (const uint32_t n : ABase.XiService->TousLesNumeros()) {
        const TypeService &s = ABase.XiService->GetExistant(n);
        v.emplace_back(n, s.IdentServicePere, s.NumeroMatiere, s.NumeroProfesseur,
                       s.EstEnCoEnseignement);
    }
    return v;
}

TEST_F(Services, UnServiceEntierRetrouveSonIdentEtUnSousServiceSonPere) {
    const uint32_t autre = Service(B, 0);
    // A whole service of 4A that names the one of 4B as father, where it should name itself.
    const uint32_t entier = Service(A, 0, autre);
    // A damaged chain: two sub-services of 4A naming each other.
    const uint32_t oral = Service(A, 0, 0, GS_SousMatiere);
    const uint32_t ecrit = Service(A, 0, oral, GS_SousMatiere, Ecrit);
    // The loop can only be closed now, since a father must exist before its Ident can be stored.
    // Following fathers from either row never reaches a whole service.
    Pere(oral, ecrit);

    const auto avant = ClicheServices(*Base);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Erreur d'autoréférencement service père"_s)) << test.toStdString();
    EXPECT_EQ(test.count(u"service père du sous-service en classe / groupe entier(e)"_s), 2);
    EXPECT_EQ(ClicheServices(*Base), avant);
    EXPECT_TRUE(Faux->Appels.isEmpty());

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Correction de l'ident pére du service effectué"_s))
        << texte.toStdString();
    // All three end on the whole maths service of 4A: it has the class and teacher of the two
    // sub-services, and Oral and Ecrit are both sub-subjects of maths.
    EXPECT_EQ(IdentPere(entier), Ident(entier));
    EXPECT_EQ(IdentPere(oral), Ident(entier));
    EXPECT_EQ(IdentPere(ecrit), Ident(entier));
    // Nothing is left to report, so the order in which the three rows were repaired left no
    // half-corrected father.
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, UnSousServiceSansServiceDeMatiereLeFaitCreer) {
    const uint32_t seul = Service(C, 0, 0, GS_SousMatiere);
    // Service made the row its own father; this removes the link. 4C has no maths service either,
    // so there is nothing to attach it to.
    Pere(seul, 0);
    Verifier(true);
    // The created service is looked up by kind, subject, class, group and teacher. Maths is the
    // parent subject of Oral, and Pic is the sub-service's teacher.
    const uint32_t cree = Base->XiService->NumeroService(GS_Matiere, Maths, C, 0, Pic);
    ASSERT_NE(cree, 0u);
    EXPECT_EQ(IdentPere(seul), Ident(cree));
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, LePereDUnePartieEstLeServiceEnGroupeDeSonProfesseur) {
    const uint32_t groupe = Service(0, Lv2);
    const uint32_t groupeRoy = Service(0, Lv2, 0, GS_Matiere, Maths, Roy);
    // Both parts are Pic's. The first wrongly names Roy's group service, the second already names
    // Pic's, so the repair must move one and leave the other.
    const uint32_t partA = Service(A, Lv2, groupeRoy), partB = Service(B, Lv2, groupe);
    Verifier(true);
    EXPECT_EQ(IdentPere(partA), Ident(groupe));
    EXPECT_EQ(IdentPere(partB), Ident(groupe));
    // groupeRoy lost no class part to the correction: it asked for its own.
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, UnePartieSansServiceEnGroupeEstSupprimeeSiNoteeSinonLaissee) {
    // The group service is French with Roy while the parts are maths with Pic. The parts thus have
    // no group service of their own subject and teacher to serve as father.
    const uint32_t groupe = Service(0, Lv2, 0, GS_Matiere, Francais, Roy);
    const uint32_t notee = Service(A, Lv2, groupe), libre = Service(B, Lv2, groupe);
    DevoirNote(notee);
    TPtr<IErreur> resultat;
    const QString texte = Unitaire<&TVerificateurService::VerifierServicePereDeService>();
    EXPECT_TRUE(texte.contains(u"Suppression du service car non correction de l'ident pére"_s))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"Non Correction et non suppression de l'ident pére du service"_s));
    // The two parts differ in class and in the marked homework: the one with marks is deleted, the
    // other stays with its father cleared to 0.
    EXPECT_FALSE(Base->XiService->Existe(notee));
    ASSERT_TRUE(Base->XiService->Existe(libre));
    EXPECT_EQ(IdentPere(libre), 0u);
}

TEST_F(Services, UnePartieHorsDesClassesDuGroupeEstSupprimee) {
    const uint32_t groupe = Service(0, Lv2);
    Service(A, Lv2, groupe);
    Service(B, Lv2, groupe);
    // 4C is not a component of the group, so this part has no reason to exist even though its
    // father is right.
    const uint32_t horsGroupe = Service(C, Lv2, groupe);
    const QString texte = Unitaire<&TVerificateurService::VerifierClasseDeServicePartie>();
    EXPECT_TRUE(texte.contains(u"ne fait pas partie des classes du groupe"_s))
        << texte.toStdString();
    EXPECT_FALSE(Base->XiService->Existe(horsGroupe));
    // What remains is the group service and its parts for 4A and 4B.
    EXPECT_EQ(Base->XiService->NombreArticles(), 3);
}

TEST_F(Services, LesPartiesManquantesDUnGroupeSontCreees) {
    // With 4C added the group has three classes, and only 4B gets a part below. The parts for 4A
    // and 4C are therefore the missing ones.
    Base->XiRelationGroupeComposante->Creer(
        TypeRelationGroupeComposante{0, Lv2, C, TypeGenreRessource::Classe});
    const uint32_t groupe = Service(0, Lv2);
    Service(B, Lv2, groupe);
    EXPECT_TRUE(Verifier(false).contains(u"Service partie manquant pour le service"_s));
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Création du service partie depuis un service en groupe entier"_s))
        << texte.toStdString();
    // The list was not cleared after the verify-only run, so this also proves that run called
    // nothing. The order counts: 4A comes before 4C.
    EXPECT_EQ(Faux->Appels, (QStringList{u"Partie %1"_s.arg(A), u"Partie %1"_s.arg(C)}));
    EXPECT_EQ(Verifier(true), QString());
}

// The flag is coherent when the main teacher and at least one other have a sub-service. Each case
// lists the teachers present, then the exact calls the repair must make. The main teacher is Pic
// throughout.
TEST_F(Services, LeCoEnseignement) {
    struct Cas {
        const char *Nom;
        std::vector<uint32_t> Sous; // the teachers of the sub-services, 0 for Pic's own
        bool Faute;
        QStringList Appels;
        bool CoEnseignementApres;
    };
    // A third teacher is needed for the case where both sub-services belong to others and none to
    // Pic.
    const uint32_t tiers = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"VIC"_s, u"Max"_s));
    // With Roy and the third teacher, Pic is given a sub-service and the flag stays. With Pic
    // alone the flag is dropped. With Roy alone Pic first gets a sub-service, then Roy becomes the
    // responsible teacher and the flag is dropped.
    const std::vector<Cas> cas = {
        {"le sien et un autre", {Pic, Roy}, false, {}, true},
        {"deux autres",
         {Roy, tiers},
         true,
         {u"SousMatiereDe %1"_s.arg(Maths), u"SousService %1"_s.arg(Pic)},
         true},
        {"le sien seul", {Pic}, true, {u"Responsable %1"_s.arg(Pic), u"CoEnseignement 0"_s}, false},
        {"un autre seul",
         {Roy},
         true,
         {u"SousMatiereDe %1"_s.arg(Maths), u"SousService %1"_s.arg(Pic),
          u"Responsable %1"_s.arg(Roy), u"CoEnseignement 0"_s},
         false},
    };
    uint32_t classe = 0;
    for (const Cas &c : cas) {
        Faux->Appels.clear();
        // Only services are removed between cases. The sub-subject MATHS made in the second case
        // survives, and the fourth finds it again; its call is noted before the lookup, so the
        // expected list is the same.
        Base->XiService->SupprimerNumeros(Base->XiService->TousLesNumeros());
        // The right side is evaluated before the assignment, so the name uses the previous class
        // number plus one: the first round gives 31. Each case then works in a class of its own.
        classe = Base->CreerClasse(u"3%1"_s.arg(++classe));
        const uint32_t s = Service(classe, 0);
        Base->XiService->Modifier(s, [&] {
            TypeService r = Base->XiService->GetExistant(s);
            r.EstEnCoEnseignement = true;
            return r;
        }());
        // Sub-services take these in turn, so a case may list at most two teachers; a third needs
        // another sub-subject here.
        const uint32_t sousMatieres[] = {Oral, Ecrit};
        for (size_t i = 0; i < c.Sous.size(); ++i)
            Service(classe, 0, s, GS_SousMatiere, sousMatieres[i], c.Sous[i]);
        const QString test = Verifier(false);
        EXPECT_EQ(test.contains(u"service en coenseignement incohérent"_s), c.Faute)
            << c.Nom << test.toStdString();
        // The verify-only run above must add no call, or the exact list compared next would not
        // match.
        Verifier(true);
        EXPECT_EQ(Faux->Appels, c.Appels) << c.Nom;
        EXPECT_EQ(Base->XiService->GetExistant(s).EstEnCoEnseignement, c.CoEnseignementApres)
            << c.Nom;
    }
}

TEST_F(Services, LaSousMatiereDUnSousServiceSuitLaMatiereDeSonPere) {
    const uint32_t maths = Service(A, 0);
    // French's Oral under maths: maths' own Oral is taken; French's Ecrit has none, it is made.
    const uint32_t oral = Service(A, 0, maths, GS_SousMatiere, OralFrancais);
    // No maths sub-subject has the label Dictée, so this case cannot be solved by a lookup and
    // forces a creation.
    const uint32_t ecritFrancais =
        Base->XiSousMatiere->Creer(TypeSousMatiere{0, Francais, u"Dictée"_s});
    const uint32_t dictee = Service(A, 0, maths, GS_SousMatiere, ecritFrancais);
    EXPECT_EQ(Verifier(false).count(u"La sous-matière n'existe pas dans la matière du service"_s),
              2);
    Verifier(true);
    // The match goes by label: the French Oral is replaced by the maths Oral, another row with the
    // same text.
    EXPECT_EQ(Base->XiService->GetExistant(oral).NumeroMatiere, Oral);
    const uint32_t creee = Base->XiSousMatiere->NumeroSousMatiere(Maths, u"Dictée"_s);
    ASSERT_NE(creee, 0u);
    EXPECT_EQ(Base->XiService->GetExistant(dictee).NumeroMatiere, creee);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, LesPartiesDUnGroupePrennentSonProfesseur) {
    const uint32_t groupe = Service(0, Lv2);
    const uint32_t partA = Service(A, Lv2, groupe);
    Service(B, Lv2, groupe);
    // The part's teacher changed alone. In a whole run the group's missing-part check meets
    // it first (the key holds the teacher), so the check is run alone here.
    Base->XiService->Modifier(partA, [&] {
        TypeService r = Base->XiService->GetExistant(partA);
        r.NumeroProfesseur = Roy;
        return r;
    }());
    // Runs a single corrector object through the table verifier instead of the whole set. It
    // corrects, so a second call would find the part already repaired.
    const auto seul = [&] {
        TPtr<IErreur> resultat;
        TVerificateurTable::CorrigerUnitaire<TVerificateurService>(
            Base.get(), Base->XiService,
            {TPtr<TVerificationUnitaire>(
                Creer<TVerificateurProfesseurServicesPartiesDeServiceEnGroupe>().get())},
            resultat);
        return TexteErreur(resultat);
    };
    EXPECT_TRUE(
        seul().contains(u"Professeur différent du service en groupe pour le service partie"_s));
    // One write to the part and none to the group service: the part follows the group's teacher,
    // not the reverse.
    EXPECT_EQ(Faux->Appels, QStringList{u"Modifier %1"_s.arg(partA)});
    EXPECT_EQ(Base->XiService->GetExistant(partA).NumeroProfesseur, Pic);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, LeRattachement) {
    const uint32_t enClasse = Service(A, 0);
    const uint32_t groupe = Service(0, Lv2);
    const uint32_t partA = Service(A, Lv2, groupe), partB = Service(B, Lv2, groupe);
    const uint32_t sous = Service(A, 0, enClasse, GS_SousMatiere);
    // Attaches the first service to the second, storing the target's Ident. It accepts any pair,
    // sound or not.
    const auto rattacher = [&](uint32_t AService, uint32_t AA) {
        TypeService r = Base->XiService->GetExistant(AService);
        r.IdentServiceRattachement = Ident(AA);
        Base->XiService->Modifier(AService, r);
    };
    rattacher(partA, enClasse); // sound
    // Three different faults: the target is not a whole class service, the attached service is not
    // a part, and the attached service is a sub-service. Each message below must come up exactly
    // once.
    rattacher(partB, groupe);
    rattacher(groupe, enClasse);
    rattacher(sous, enClasse);
    const QString test = Verifier(false);
    for (const char16_t *texte :
         {u"n'est pas un service en classe entière.", u"alors qu'il n'est pas un service partie.",
          u"alors qu'il est un sous service."})
        EXPECT_EQ(test.count(QString::fromUtf16(texte)), 1) << test.toStdString();
    Verifier(true);
    EXPECT_EQ(Base->XiService->GetExistant(partA).IdentServiceRattachement, Ident(enClasse));
    // Repair means clearing the attachment to 0, not looking for another target. The sound one
    // above keeps its value.
    for (const uint32_t s : {partB, groupe, sous})
        EXPECT_EQ(Base->XiService->GetExistant(s).IdentServiceRattachement, 0u);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, LesPeriodesDUnSousServiceSontCellesDeSonService) {
    const TCardinalDynArray periodes = Base->XiPeriodeNotation->TousLesNumeros();
    ASSERT_GE(periodes.size(), 3);
    const uint32_t p1 = periodes[0], p2 = periodes[1], p3 = periodes[2];
    const uint32_t maths = Service(A, 0);
    const uint32_t sous = Service(A, 0, maths, GS_SousMatiere);
    // The sub-service is active in a period where its parent is not. The repair activates the
    // parent and does not switch the sub-service off.
    Periode(p1, maths, false);
    Periode(p1, sous, true);
    const QString activation = Unitaire<&TVerificateurService::VerifierPeriodeNotationActive>();
    EXPECT_TRUE(activation.contains(u"Activations de 1 période(s) de notation(s). "_s))
        << activation.toStdString();
    EXPECT_TRUE(Active(p1, maths));

    // Two periods the top lacks: one is made per run, the first.
    Periode(p2, sous, true);
    Periode(p3, sous, false);
    // Drops the activation call noted above, so that the next list holds only the creation.
    Faux->Appels.clear();
    EXPECT_TRUE(Unitaire<&TVerificateurService::VerifierPeriodeNotationActive>().contains(
        u"Créations de 1 RelationPeriodeNotation. "_s));
    EXPECT_EQ(Faux->Appels, QStringList{u"Periode %1"_s.arg(p2)});
    // The list has no activation call, so the row was created already active, like that of the
    // sub-service.
    EXPECT_TRUE(Active(p2, maths));
    Unitaire<&TVerificateurService::VerifierPeriodeNotationActive>();
    // The second run makes the remaining row, inactive this time because the sub-service is
    // inactive in that period.
    EXPECT_FALSE(Active(p3, maths));
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, UnServiceEnCoEnseignementActiveSesSousServices) {
    const uint32_t p = Base->XiPeriodeNotation->TousLesNumeros().first();
    const uint32_t maths = Service(A, 0);
    Base->XiService->Modifier(maths, [&] {
        TypeService r = Base->XiService->GetExistant(maths);
        r.EstEnCoEnseignement = true;
        return r;
    }());
    // One sub-service for Pic and one for Roy keep the co-teaching coherent, so the inactive
    // period is the fault under test.
    const uint32_t pic = Service(A, 0, maths, GS_SousMatiere, Oral, Pic);
    const uint32_t roy = Service(A, 0, maths, GS_SousMatiere, Ecrit, Roy);
    Periode(p, maths, true);
    Periode(p, pic, true);
    Periode(p, roy, false);
    EXPECT_TRUE(Verifier(false).contains(u"possède des périodes de notations actives"_s));
    Verifier(true);
    EXPECT_TRUE(Active(p, roy));
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, LesRelationsDePeriodeManquantesSontCreees) {
    const TCardinalDynArray periodes = Base->XiPeriodeNotation->TousLesNumeros();
    ASSERT_GE(periodes.size(), 3);
    const uint32_t maths = Service(A, 0);
    const uint32_t groupe = Service(0, Lv2);
    const uint32_t partie = Service(A, Lv2, groupe);
    // Maths gets rows from the third period on. It lacks the first two and the one for period 0,
    // which makes the 3 creations expected however many periods the year has. The group service is
    // given all of them and adds none.
    for (const uint32_t p : periodes.mid(2)) Periode(p, maths, true);
    for (const uint32_t p : periodes) Periode(p, groupe, true);
    Periode(0, groupe, true);
    const QString texte = Unitaire<&TVerificateurService::VerifierRelationPeriodeNotationService>();
    EXPECT_TRUE(texte.contains(u"Creation de 3 relation(s) périodes(s) notation(s) service(s)"_s))
        << texte.toStdString();
    const auto &t = *Base->XiRelationPeriodeNotationService;
    EXPECT_NE(t.RelationDePeriodeEtService(0, maths), 0u);
    EXPECT_TRUE(Active(periodes[0], maths));
    // A class part is never given rows of its own.
    EXPECT_TRUE(t.RelationsDeService(partie).isEmpty());
    // A second run creates nothing, for the part either, although that still has no rows.
    EXPECT_FALSE(Unitaire<&TVerificateurService::VerifierRelationPeriodeNotationService>().contains(
        u"Creation"_s));
}

TEST_F(Services, LesLiensDesMetaMatieres) {
    TypeMetaMatiere meta = Base->XiMetaMatiere->Defaut();
    meta.Libelle = u"MATHEMATIQUES"_s;
    const uint32_t m = Base->XiMetaMatiere->Creer(meta);
    TypeMatiere maths = Base->XiMatiere->GetExistant(Maths);
    maths.NumeroMetaMatiere = m;
    Base->XiMatiere->Modifier(Maths, maths);
    TypeNiveau niveau = Base->XiNiveau->Defaut();
    niveau.Libelle = u"QUATRIEME"_s;
    const uint32_t n = Base->XiNiveau->Creer(niveau);
    TypeClasse classe = Base->XiClasse->GetExistant(A);
    // The level reaches the service through its class and the meta-subject through its subject.
    // Both links must be set for the check to have a pair to test.
    classe.NumeroNiveau = n;
    Base->XiClasse->Modifier(A, classe);
    const uint32_t service = Service(A, 0);

    // The level link is made and tested again; without marked homework no teacher link.
    const QString texte = Verifier(true);
    EXPECT_EQ(Faux->Appels, QStringList{u"NiveauMeta %1"_s.arg(n)}) << texte.toStdString();
    EXPECT_EQ(Verifier(true), QString());

    // A marked homework makes the teacher link necessary; the same service without one passed the
    // run just above.
    DevoirNote(service);
    EXPECT_TRUE(Verifier(false).contains(
        u"Le professeur du service n'est pas lié à la méta-matière du service"_s));
    EXPECT_TRUE(Unitaire<&TVerificateurService::VerifierRelationProfMetaMatiere>().contains(
        u"Créations de 1 relations prof-méta-matières"_s));
    // The key is given as meta-subject, level, teacher.
    EXPECT_NE(Base->XiRelationProfMetaMatiere->NumeroDeCle(m, n, Pic), 0u);
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(Services, UnProfesseurPerduDeServiceDeClasse) {
    const uint32_t perdu = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ZED"_s, u"Tom"_s));
    const uint32_t sansPP = Service(B, 0, 0, GS_Matiere, Maths, perdu);
    const uint32_t avecPP = Service(A, 0, 0, GS_Matiere, Maths, perdu);
    // Principal teachers of 4A in the reverse of name order: the first in name order wins.
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, Roy});
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, A, Pic});
    // Deleted after the services are made, so that both keep a teacher number that no longer leads
    // to a row.
    Base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{perdu});
    const QString texte = Unitaire<&TVerificateurService::VerifierProfesseurDeService>();
    EXPECT_TRUE(texte.contains(u"Erreur de référencement sur le numéro professeur"_s))
        << texte.toStdString();
    // 4A has principal teachers, and PIC sorts before ROY although entered second. 4B has none, so
    // its service falls back on the undesignated teacher.
    EXPECT_EQ(Base->XiService->GetExistant(avecPP).NumeroProfesseur, Pic);
    EXPECT_EQ(Base->XiService->GetExistant(sansPP).NumeroProfesseur,
              Base->XiProfesseur->NumeroProfesseurNonDesigne());
}

TEST_F(Services, SansSonServiceLaCorrectionNeChangeRien) {
    // The 4A service wrongly names that of 4B as father, a fault that a normal correcting run
    // repairs.
    const uint32_t entier = Service(A, 0, Service(B, 0));
    Base->DictionnaireExtensions().SupprimerExtension(IServiceServiceVerifie::IID);
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceServiceVerifie absent"_s));
    // The father is still wrong: without the service the run reports its absence and leaves the
    // row alone.
    EXPECT_NE(IdentPere(entier), Ident(entier));
}

} // namespace
