// The rights over a real school base: the individual behind the login and a teacher's filters.
#include "users/droits/DroitDeTav.h"

#include "core/objets/DictionnaireExtensions.h"
#include "school/BaseEcoleEssai.h"
#include "school/agenda/RencontresEssai.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/familles/RelationClassePP.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/PrecisionDroit.h"
#include "school/suivi/ProjetIndividuel.h"
#include "school/suivi/ProjetIndividuelEleve.h"
#include "users/droits/FournisseurAccesDroitDeTav.h"
#include "users/droits/UtilisateurConnecteEssai.h"
#include "users/droits/UtilitaireVuzIndividuAuteurConnecte.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct DroitDeTavBaseTest : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TUtilisateurConnecteEssai> Connecte = Creer<TUtilisateurConnecteEssai>();
    TPtr<TDroitDeTav> Droit = Creer<TDroitDeTav>();

    // The dictionary is shared by the whole process, so the entry made here must go in the
    // destructor, or the next test would meet this one's user. The cast picks the
    // IGestionUtilisateurConnecte base before the pointer is held as a plain IInterface.
    DroitDeTavBaseTest() {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionUtilisateurConnecte::IID,
            TPtr<IInterface>(static_cast<IGestionUtilisateurConnecte *>(Connecte.get())));
    }
    // The body of a destructor runs before the members are destroyed, so the entry is withdrawn
    // while Connecte is still held by the fixture.
    ~DroitDeTavBaseTest() override {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    }
    uint32_t Professeur(const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, u"P"_s));
    }
    // A course of those resources.
    uint32_t Cours(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> ARessources) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        // The course comes first because each relation row below needs its number.
        const uint32_t cours = Base->XiCours->Creer(c);
        for (const auto &[genre, numero] : ARessources) {
            TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
            r.NumeroCours = cours;
            r.GenreRessource = genre;
            r.NumeroRessource = numero;
            Base->XiRelationCoursRessource->Creer(r);
        }
        return cours;
    }
    // Puts the pupil in the class with DateInfinie as the end, so the membership does not depend
    // on the day the tests run.
    void Eleve(uint32_t AEleve, uint32_t AClasse) {
        Base->XiRelationRessourceEleve->Creer(TypeRelationRessourceEleve{
            0, TypeGenreRessource::Classe, AClasse, AEleve, 0, DateInfinie});
    }
    // Logs in as a teacher by taking the Ident of his row, which must therefore exist already. The
    // set of rights is built anew with one element of Droits2, so a second call replaces the first
    // right instead of adding to it. The last argument, 12, is the profile number that
    // PourSecondaire gives back for a teacher.
    void Connecter(uint32_t AProfesseur, uint8_t ADroit2 = 186) {
        Connecte->Ident = Base->XiProfesseur->GetArticle(AProfesseur)->Contenu.Ident;
        TypeDroitsFonctionnels d;
        d.Droits2.Inclure(ADroit2);
        Droit->Initialiser(AutoriseModif, d, TypeLoginChiffre::Create(u"p"_s), Base.get(), false, 0,
                           12);
    }
};

// Starts from an empty array at each call, so that a result can be compared whole, with nothing
// left from an earlier filter.
TCardinalDynArray Liste(TDroitDeTav &ADroit, TypeGenreFiltrageAffichage AGenre) {
    TCardinalDynArray r;
    ADroit.GetListeFiltrage(AGenre, r, eEFA_Aucune);
    return r;
}

} // namespace

TEST_F(DroitDeTavBaseTest, FiltresDuProfesseur) {
    using GR = TypeGenreRessource;
    const uint32_t moi = Professeur(u"Moi"_s), collegue = Professeur(u"Collegue"_s),
                   equipier = Professeur(u"Equipier"_s), autre = Professeur(u"Autre"_s);
    const uint32_t a = Base->CreerClasse(u"6A"_s), b = Base->CreerClasse(u"6B"_s),
                   c = Base->CreerClasse(u"6C"_s);
    const uint32_t eleveA = Base->CreerEleve(u"Alpha"_s), eleveB = Base->CreerEleve(u"Beta"_s),
                   eleveC = Base->CreerEleve(u"Gamma"_s);
    Eleve(eleveA, a);
    Eleve(eleveB, b);
    Eleve(eleveC, c);
    // Each course sets one link to moi. Collegue shares 6A with him, equipier has only 6B, and
    // autre has only 6C, which nothing ties to moi.
    const uint32_t mien = Cours({{GR::Professeur, moi}, {GR::Classe, a}});
    Cours({{GR::Professeur, collegue}, {GR::Classe, a}});
    Cours({{GR::Professeur, equipier}, {GR::Classe, b}});
    const uint32_t sien = Cours({{GR::Professeur, autre}, {GR::Classe, c}});
    // Moi has no course with 6B: this row alone links him to it, which keeps the PP filters apart
    // from those drawn from his courses.
    Base->XiRelationClassePP->Creer(TypeRelationClassePP{0, b, moi});

    Connecter(moi);
    EXPECT_EQ(Droit->GetNumeroProfesseur(), moi);
    EXPECT_EQ(Droit->PourSecondaire(), (TypePrecisionDroitPour{GPDP_ProfilProfesseur, 12}));
    // 6B stays out although he is its PP, since this filter follows the courses.
    EXPECT_EQ(Liste(*Droit, eGFA_MesClasses), TCardinalDynArray{a});
    EXPECT_EQ(Liste(*Droit, eGFA_MesEleves), TCardinalDynArray{eleveA});
    // Moi teaches 6A too but is not listed among his own colleagues.
    EXPECT_EQ(Liste(*Droit, eGFA_MesCollegues), TCardinalDynArray{collegue});
    // The team is found through the class: moi is PP of 6B, 6B has a course with equipier, so
    // equipier is the one returned.
    EXPECT_EQ(Liste(*Droit, eGFA_MonEquipePedagogiquePP), TCardinalDynArray{equipier});
    EXPECT_EQ(Liste(*Droit, eGFA_MesElevesPP), TCardinalDynArray{eleveB});
    EXPECT_TRUE(Liste(*Droit, eGFA_MesGroupes).isEmpty());

    // His own memos only, with B186.
    EXPECT_TRUE(Droit->AutoriseMemoCours(true, mien));
    EXPECT_FALSE(Droit->AutoriseMemoCours(true, sien));

    // A staff login is no teacher: no filter.
    Connecte->Genre = 2;
    Droit->Initialiser(AutoriseModif, TypeDroitsFonctionnels(), TypeLoginChiffre::Create(u"p"_s),
                       Base.get(), false, 0, 12);
    // Ident still names moi, so the 0 comes from the genre of the login, and the number found by
    // the first initialisation must not survive the second.
    EXPECT_EQ(Droit->GetNumeroProfesseur(), 0u);
    EXPECT_TRUE(Liste(*Droit, eGFA_MesClasses).isEmpty());
}

// A teacher books a room through a detail right on the room's group of rooms.
TEST_F(DroitDeTavBaseTest, PrecisionsDeReservation) {
    const uint32_t moi = Professeur(u"Moi"_s);
    const uint32_t groupe = Base->XiSalle->Creer(TypeSalle{0, u"G"_s, 1, 30, 0, false, {}, 0});
    const uint32_t salle = Base->XiSalle->Creer(TypeSalle{0, u"S1"_s, 1, 30, 0, false, {}, 0});
    const uint32_t seule = Base->XiSalle->Creer(TypeSalle{0, u"S2"_s, 1, 30, 0, false, {}, 0});
    // Only salle is tied to groupe; seule is the control that a right on the group must not reach.
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, salle, 0});
    Connecter(moi, 167); // feature 111
    // The feature is on but there is no detail right yet, so both the general question, with 0,
    // and the one on a given room are refused.
    EXPECT_FALSE(Droit->AutorisePrecisionDroit(1, 0));
    EXPECT_FALSE(Droit->AutorisePrecisionDroit(1, salle));
    Base->XiPrecisionDroit->Creer(TypePrecisionDroit{
        0, GPD_ReservationSalleHebdo, {GPDP_Professeur, moi}, {GPDS_Salle, groupe}});
    // The row was added after Connecter, without a new initialisation, so an answer kept from the
    // calls above would fail here. With 0 as number, one right of that genre on some room is
    // enough.
    EXPECT_TRUE(Droit->AutorisePrecisionDroit(1, 0));
    // The right names groupe, not salle: the answer has to go from the room to its group through
    // the relation.
    EXPECT_TRUE(Droit->AutorisePrecisionDroit(1, salle));
    EXPECT_FALSE(Droit->AutorisePrecisionDroit(1, seule));
    // Equipment is another genre; above 6 nothing.
    EXPECT_FALSE(Droit->AutorisePrecisionDroit(3, 0));
    EXPECT_FALSE(Droit->AutorisePrecisionDroit(7, salle));
    // Without the feature, no detail right helps.
    Connecter(moi, 186);
    EXPECT_FALSE(Droit->AutorisePrecisionDroit(1, salle));
}

// The school layer's question on a pupil's project: current, of one of his pupils.
TEST_F(DroitDeTavBaseTest, ProjetDUnEleve) {
    const uint32_t moi = Professeur(u"Moi"_s);
    const uint32_t a = Base->CreerClasse(u"6A"_s);
    const uint32_t mienne = Base->CreerEleve(u"Alpha"_s), autre = Base->CreerEleve(u"Beta"_s);
    Eleve(mienne, a);
    Cours({{TypeGenreRessource::Professeur, moi}, {TypeGenreRessource::Classe, a}});
    TypeProjetIndividuel p;
    Base->XiProjetIndividuel->ValeursParDefautDe(p);
    p.Libelle = u"Projet"_s;
    const uint32_t projet = Base->XiProjetIndividuel->Creer(p);
    // Both rows made with this share the same project and take 0 as last day, which counts as no
    // end. The row fini is thus refused for its pupil, not for its date.
    const auto projetDe = [&](uint32_t AEleve, TDateTime AFin) {
        return Base->XiProjetIndividuelEleve->Creer(
            TypeProjetIndividuelEleve{0, AEleve, projet, true, {}, 0, AFin});
    };
    const uint32_t courant = projetDe(mienne, 0), fini = projetDe(autre, 0);
    Connecte->Ident = Base->XiProfesseur->GetArticle(moi)->Contenu.Ident;
    TypeDroitsFonctionnels d;
    // This right lies in Droits1, whereas Connecter fills Droits2, hence the login written out
    // here.
    d.Droits1.Inclure(156);
    Droit->Initialiser(AutoriseModif, d, TypeLoginChiffre::Create(u"p"_s), Base.get(), false, 0, 0);
    EXPECT_TRUE(Droit->AutoriseConsultationSurVUZ(DQs_Eleves_ProjetAccompagementExt, courant));
    EXPECT_FALSE(Droit->AutoriseConsultationSurVUZ(DQs_Eleves_ProjetAccompagementExt, fini));
    // A number that matches no row is answered with a refusal, not an error.
    EXPECT_FALSE(Droit->AutoriseConsultationSurVUZ(DQs_Eleves_ProjetAccompagementExt, 9999));
    // Over: the last day was long ago.
    TypeProjetIndividuelEleve r = Base->XiProjetIndividuelEleve->GetArticle(courant)->Contenu;
    r.DateFin = 1000;
    // The rights object is not initialised again: courant was accepted above and must now be
    // refused on the changed date alone.
    Base->XiProjetIndividuelEleve->Modifier(courant, r);
    EXPECT_FALSE(Droit->AutoriseConsultationSurVUZ(DQs_Eleves_ProjetAccompagementExt, courant));
}

// An administrative user is a staff member through his copy, when exactly one staff member
// is linked to it.
TEST_F(DroitDeTavBaseTest, UtilisateurAdministratif) {
    TXiCopieUtilisateur &copies = *Base->XiCopieUtilisateur;
    const uint32_t seule = copies.Creer(TypeCopieUtilisateur{0, u"Durand"_s, u"Anne"_s, 3, 0});
    const uint32_t partagee = copies.Creer(TypeCopieUtilisateur{0, u"Martin"_s, u"Anne"_s, 4, 0});
    // The link to the copy is its number, not the name. Each staff member gets an authentifiant of
    // his own, so the two who share a copy differ in everything else.
    const auto personnel = [&](const QString &ANom, uint32_t ACopie) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        p.NumeroCopieUtilisateur = ACopie;
        return Base->XiPersonnel->Creer(p);
    };
    const uint32_t durand = personnel(u"durand"_s, seule);
    personnel(u"martin1"_s, partagee);
    personnel(u"martin2"_s, partagee);
    Connecte->Genre = 0;
    struct TCas {
        uint32_t Utilisateur;
        bool Admin;
        TypeGenreIndividuAuteur Genre;
        uint32_t Numero;
        bool Trouve;
    };
    // User 3 leads to one copy and one staff member, durand. User 4 leads to a copy with two, so
    // the choice is ambiguous and the copy itself is the answer; asked as admin, the same user
    // gives GIA_Administratif and 0. User 9 has no copy: the call returns false.
    const TCas cas[] = {{3, false, GIA_Personnel, durand, true},
                        {4, false, GIA_Utilisateur, partagee, true},
                        {4, true, GIA_Administratif, 0, true},
                        {9, false, GIA_Utilisateur, 0, false}};
    for (const TCas &c : cas) {
        Connecte->Utilisateur = c.Utilisateur;
        // Left unset on purpose: the call must write both outputs even when it returns false, as
        // the row of user 9 checks.
        TypeGenreIndividuAuteur genre;
        uint32_t numero;
        EXPECT_EQ(TUtilitaireVuzIndividuAuteurConnecte::GetGenreEtNumero(Base.get(), genre, numero,
                                                                         true, c.Admin),
                  c.Trouve)
            << c.Utilisateur;
        EXPECT_EQ(genre, c.Genre) << c.Utilisateur;
        EXPECT_EQ(numero, c.Numero) << c.Utilisateur;
    }
    // The staff member's holders of detail rights.
    Connecte->Utilisateur = 3;
    Droit->Initialiser(AutoriseModif, TypeDroitsFonctionnels(), TypeLoginChiffre::Create(u"a"_s),
                       Base.get(), false, 5, 6);
    TypePrecisionDroitPour pour;
    EXPECT_TRUE(Droit->GetPourPrincipal(pour, true));
    EXPECT_EQ(pour, (TypePrecisionDroitPour{GPDP_Personnel, durand}));
    // Neither 5 nor 6 shows here: the profile number is 0 for this login, while a teacher gets the
    // last argument back.
    EXPECT_EQ(Droit->PourSecondaire(), (TypePrecisionDroitPour{GPDP_ProfilPersonnel, 0}));
}

// Of the parents of a meeting session, a teacher whose own meeting rights differ from the
// general ones sees or changes those he meets in that session as his own; the others follow
// the general right.
TEST_F(DroitDeTavBaseTest, ParentsRencontresDuProfesseur) {
    TOutilsRencontres outils(*Base);
    const uint32_t moi = outils.Professeur(), autre = outils.Professeur();
    const uint32_t session = outils.Session(JourEssai(2026, 11, 20)),
                   ailleurs = outils.Session(JourEssai(2026, 12, 4));
    const uint32_t eleve = outils.Eleve();
    const uint32_t mien = outils.Responsable(), sien = outils.Responsable(),
                   plusTard = outils.Responsable();
    // The three parents share one pupil, so only the teacher and the session tell them apart: mien
    // meets moi in the session asked about, sien meets autre there, and plusTard meets moi in the
    // other one.
    outils.Assister(outils.Rencontre(session, eleve, moi), mien);
    outils.Assister(outils.Rencontre(session, eleve, autre), sien);
    outils.Assister(outils.Rencontre(ailleurs, eleve, moi), plusTard);
    const TypeRessourceEx pMien(ResponsableEx, mien), pSien(ResponsableEx, sien),
        pPlusTard(ResponsableEx, plusTard);
    struct TCas {
        TypeDroitPourAcces Pour;
        TypeDroitDeAcces De;
        std::vector<uint8_t> Elements; // of the second set
        bool Reponse;
        // The parents to whom a true answer does not apply. It is empty when the general right
        // covers them all, and also when the answer is false.
        std::vector<TypeRessourceEx> Hors;
    };
    const TCas cas[] = {
        // B7: his own meetings seen; B4: every parent's unavailabilities seen.
        {DPa_Indispo, DEa_Voir, {7}, true, {pSien, pPlusTard}},
        {DPa_Indispo, DEa_Voir, {4}, true, {}},
        {DPa_Indispo, DEa_Voir, {4, 7}, true, {}},
        {DPa_Indispo, DEa_Voir, {}, false, {}},
        // B24: his own parents' unavailabilities changed; B16: every parent's.
        {DPa_Indispo, DEa_Modifier, {24}, true, {pSien, pPlusTard}},
        {DPa_Indispo, DEa_Modifier, {16}, true, {}},
        {DPa_Indispo, DEa_Modifier, {7}, false, {}},
        // The meetings' places: B7 for his own, B1 for all.
        {DPa_Cours, DEa_Voir, {7}, true, {pSien, pPlusTard}},
        {DPa_Cours, DEa_Voir, {1}, true, {}},
    };
    Connecte->Ident = Base->XiProfesseur->GetArticle(moi)->Contenu.Ident;
    for (const TCas &c : cas) {
        TypeDroitsFonctionnels d;
        for (uint8_t e : c.Elements) d.Droits2.Inclure(e);
        Droit->Initialiser(AutoriseModif, d, TypeLoginChiffre::Create(u"p"_s), Base.get(), false, 0,
                           0);
        ASSERT_EQ(Droit->GetNumeroProfesseur(), moi);
        const TypeRessourceEx parents[] = {pMien, pSien, pPlusTard};
        // Both start at the opposite of what is expected, so a call that leaves them untouched
        // fails.
        bool gere = false, reponse = !c.Reponse;
        TypeRessourceExDynArray hors;
        Droit->Fournisseur()->EstPossibleSurPourDeQuoi(DSa_Rencontre, c.Pour, c.De, DQa_Global,
                                                       gere, reponse, session, parents, hors);
        // Labels a failure with the two enum values and the first element only, or 0 for none; {4}
        // and {4, 7} thus print the same label.
        const std::string nom = std::to_string(int(c.Pour)) + "/" + std::to_string(int(c.De)) +
                                "/" + std::to_string(c.Elements.empty() ? 0 : c.Elements[0]);
        EXPECT_TRUE(gere) << nom;
        EXPECT_EQ(reponse, c.Reponse) << nom;
        // The comparison keeps order: the parents left out must come in the order in which they
        // were passed.
        EXPECT_EQ(hors, TypeRessourceExDynArray(c.Hors.begin(), c.Hors.end())) << nom;
    }
    // A user who is no teacher meets nobody: the general right alone.
    Connecte->Genre = 2;
    TypeDroitsFonctionnels d;
    d.Droits2.Inclure(7);
    Droit->Initialiser(AutoriseModif, d, TypeLoginChiffre::Create(u"p"_s), Base.get(), false, 0, 0);
    // The same parent and element 7 gave true for the teacher; here the answer must turn false,
    // though the question still counts as handled.
    const TypeRessourceEx parents[] = {pMien};
    bool gere = false, reponse = true;
    TypeRessourceExDynArray hors;
    Droit->Fournisseur()->EstPossibleSurPourDeQuoi(DSa_Rencontre, DPa_Indispo, DEa_Voir, DQa_Global,
                                                   gere, reponse, session, parents, hors);
    EXPECT_TRUE(gere);
    EXPECT_FALSE(reponse);
}
