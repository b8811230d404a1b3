/*
 * Exercises the rights object that decides what a logged-in user may see, create, change or
 * delete, both in general and for one resource. A test writes the granted rights as short texts of
 * numbers, passes them to Initialiser through Administratif or Professeur, and then puts its
 * questions to Droit. Later tests cover registration in the global dictionary and the access
 * provider that answers on the events' invoker. Answers depend on the connection status, the
 * rights record, the individual and his filters, all taken at the last Initialiser, so the
 * individual and the filters have to be set before that call.
 */
#include "users/droits/DroitDeTav.h"

#include "core/application/GestionGlobaleEvenements.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/InvocateurMultiple.h"
#include "school/taches/GestionExploitationArchive.h"
#include "users/BaseUTIEssai.h"
#include "users/Users.h"
#include "users/base/GestionBaseUtilisateurs.h"
#include "users/droits/FournisseurAccesDroitDeTav.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A rights object whose individual and filters are given, as a school base would give them.
class TDroitDeTavEssai : public TDroitDeTav {
    TAV_CLASSE(TDroitDeTavEssai, TDroitDeTav)
public:
    TypeIndividuAuteur Individu;
    std::array<TypeEnsembleCardinal, NombreGenresFiltrageAffichage> Filtres;

protected:
    // Ignores the base it is given, which is why a pointer that must not be read can stand for an
    // open base.
    TypeIndividuAuteur IndividuDeBase(TBaseViVur *) override { return Individu; }
    // The test's sets are copied into the object's own filters here, so changing Filtres has no
    // effect until the filters are computed again.
    void CalculerFiltrages() override { FFiltrages = Filtres; }
};

// A base pointer that is never read: it only says "a base is open".
TBaseViVur *const KBase = reinterpret_cast<TBaseViVur *>(uintptr_t(8));

// Turns two texts into a rights record, the first filling Droits1 and the second Droits2. Parts
// are separated by commas and each is a number or a range: "3,5-7" gives 3, 5, 6 and 7. Empty
// parts are skipped, so "" grants nothing. A part that is not a number is read as 0 and would
// include element 0.
TypeDroitsFonctionnels Droits(const char *APremier, const char *ASecond) {
    TypeDroitsFonctionnels d;
    const auto lire = [](const char *ATexte, TypeEnsembleDroits &AEnsemble) {
        for (const QString &n : QString::fromLatin1(ATexte).split(u',', Qt::SkipEmptyParts)) {
            const QStringList bornes = n.split(u'-');
            // A single number splits into one piece that serves as both bounds. The counter is
            // wider than a byte so that a range ending at 255 stops; an 8-bit counter would wrap
            // to 0 and never finish.
            for (uint32_t e = bornes.first().trimmed().toUInt();
                 e <= bornes.last().trimmed().toUInt(); ++e)
                AEnsemble.Inclure(uint8_t(e));
        }
    };
    lire(APremier, d.Droits1);
    lire(ASecond, d.Droits2);
    return d;
}

struct DroitDeTavTest : ::testing::Test {
    TPtr<TDroitDeTavEssai> Droit = Creer<TDroitDeTavEssai>();

    // Without a base there is no individual to look up, so the user is an administrative one and
    // only the general rights apply.
    void Administratif(const TypeDroitsFonctionnels &ADroits,
                       TypeStatutConnexion AConnexion = AutoriseModif) {
        Droit->Initialiser(AConnexion, ADroits, TypeLoginChiffre::Create(u"adm"_s), nullptr, false,
                           0, 0);
    }
    // Individu must be in place before Initialiser, which asks for it, and the non-null base is
    // what makes it a teacher's login.
    void Professeur(uint32_t ANumero, const TypeDroitsFonctionnels &ADroits) {
        Droit->Individu = {GIA_Professeur, ANumero};
        Droit->Initialiser(AutoriseModif, ADroits, TypeLoginChiffre::Create(u"prof"_s), KBase,
                           false, 0, 0);
    }
};

// The global events registered for the time of a test, with the invoker of the access
// question.
struct THubEssai {
    // Held for as long as the structure lives, since Invocateur is obtained from its invoker
    // manager; being declared first, it is released after Invocateur.
    TPtr<TGestionGlobaleEvenements> Hub = Creer<TGestionGlobaleEvenements>();
    TPtr<IInvocateurMultiple<IInterface>> Invocateur;
    THubEssai() {
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionGlobaleEvenements::IID,
            TPtr<IInterface>(static_cast<IGestionGlobaleEvenements *>(Hub.get())));
        Invocateur = GetInvocateur<IFournisseurAccesDroitDe>(*Hub->GetGestionnaireInvocateurs());
    }
    // The registration is global, so it has to be taken back here or the next test would still
    // find this hub.
    ~THubEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionGlobaleEvenements::IID);
    }
};

} // namespace

// Before any login, and for every kind or value, nothing but consultation of the two kinds
// the table always grants; no value outside the enumeration answers true.
TEST_F(DroitDeTavTest, AvantInitialiserEtValeursHorsTable) {
    // Round 0 asks an object that was never initialised. Round 1 has a modification connection
    // with an empty record, which separates what the connection gives from what the rights give.
    for (int etat = 0; etat < 2; ++etat) {
        if (etat == 1) Administratif(TypeDroitsFonctionnels(), AutoriseModif);
        // Goes through each value a byte can hold, so values outside the enumeration are asked as
        // well.
        for (int q = 0; q < 256; ++q) {
            const uint8_t quoi = uint8_t(q);
            const bool toujours = quoi == DQ_SansDroit || quoi == DQ_UtilisateursServeur;
            EXPECT_EQ(Droit->AutoriseConsultation(quoi), toujours) << q;
            // DQ_UtilisateursServeur is always open to consultation but never to change, while
            // DQ_SansDroit can be changed as soon as the connection allows modification.
            const bool change = etat == 1 && quoi == DQ_SansDroit;
            EXPECT_EQ(Droit->AutoriseCreation(quoi), change) << q;
            EXPECT_EQ(Droit->AutoriseModification(quoi), change) << q;
            EXPECT_EQ(Droit->AutoriseSuppression(quoi), change) << q;
            EXPECT_EQ(Droit->AutoriseEdition(quoi), change) << q;
            EXPECT_EQ(Droit->AutoriseActionSur(ADr_Modification, quoi, 5), change) << q;
            EXPECT_EQ(Droit->AutoriseConsultationVUZ(quoi),
                      quoi == DQs_SansDroit || quoi == DQs_UtilisateursServeur)
                << q;
            if (q >= NombreDroitsQuoiVUZ) {
                EXPECT_FALSE(Droit->AutoriseModificationVUZ(quoi)) << q;
                EXPECT_FALSE(Droit->AutoriseFonctionnaliteVUZ(quoi)) << q;
            }
        }
        // An object without a login counts as being in consultation, so forgetting Initialiser
        // gives the narrow answer and not the wide one.
        EXPECT_EQ(Droit->EstEnConsultation(), etat == 0);
    }
    EXPECT_EQ(Droit->GetNumeroProfesseur(), 0u);
    EXPECT_FALSE(Droit->AutoriseFonctionnalite(139));
    EXPECT_FALSE(Droit->AutoriseFonctionnalite(255));
}

// Each rule with a record holding only its elements, then without one of them.
TEST_F(DroitDeTavTest, TablesDesActions) {
    struct TCas {
        uint8_t Quoi;
        int Colonne; // 0 consultation, 1 creation, 2 modification, 3 deletion
        const char *A;
        const char *B;
        bool Attendu;
    };
    // A and B list the rights granted in the first and second sets. Some questions need several
    // rights together: creating a DQ_Login is refused with 131 alone and granted with 131 and 132,
    // and consulting DQ_Professeurs_CaracteristiqueEtConseil needs 7 in the first set and 31 in
    // the second. The same right may serve one action and not another: 14 allows changing
    // DQ_Rencontre_AEuLieu but not consulting it.
    const TCas cas[] = {
        {DQ_Matiere, 2, "4", "", true},
        {DQ_Matiere, 2, "3,5", "", false},
        {DQ_Cours_Personnel, 2, "145", "", true},
        {DQ_PreRentree, 3, "", "51", true},
        {DQ_Professeurs_CaracteristiqueEtConseil, 0, "7", "31", true},
        {DQ_Professeurs_CaracteristiqueEtConseil, 0, "7", "", false},
        {DQ_Login, 1, "", "131", false},
        {DQ_Login, 1, "", "131,132", true},
        {DQ_MDP, 3, "", "131,135", true},
        {DQ_CourrierEnvoye, 0, "", "200", true},
        {DQ_CourrierEnvoye, 1, "", "59", true},
        {DQ_SMSEnvoye, 0, "", "197", true},
        {DQ_Rencontre_Desiderata, 2, "", "18", true},
        {DQ_Rencontre_AEuLieu, 0, "", "14", false},
        {DQ_Rencontre_AEuLieu, 2, "", "14", true},
        {DQ_Eleve_ChangerEleveDePartieGAEV, 2, "", "169", true},
        {DQ_Eleve_ChangerEleveDePartieGAEV, 0, "", "169", false},
        {DQ_Professeurs_CorrespondanceImportExport, 2, "", "117", true},
        {DQ_Professeurs_CorrespondanceImportExport, 2, "6", "", false},
        {DQ_Classe_CorrespondanceImportExport, 0, "47", "", true},
        {DQ_Agenda, 3, "", "233", true},
        {DQ_UtilisateursBase, 0, "", "165", true},
    };
    for (const TCas &c : cas) {
        Administratif(Droits(c.A, c.B));
        // Each case asks a single one of the four questions; a column other than 0, 1 or 2 goes to
        // deletion.
        const bool r = c.Colonne == 0   ? Droit->AutoriseConsultation(c.Quoi)
                       : c.Colonne == 1 ? Droit->AutoriseCreation(c.Quoi)
                       : c.Colonne == 2 ? Droit->AutoriseModification(c.Quoi)
                                        : Droit->AutoriseSuppression(c.Quoi);
        EXPECT_EQ(r, c.Attendu) << int(c.Quoi) << " " << c.Colonne;
    }
    // The kinds of one's own courses are never granted by the four questions.
    const TypeDroitsFonctionnels tout = Droits("0-255", "0-255");
    // Every right is granted, so a refusal below comes from the kind itself and not from a gap in
    // the record.
    Administratif(tout);
    for (uint8_t q : {DQ_NonGere, DQ_Semaine_Salle_MesCours, DQ_Semaine_Materiel_MesCours,
                      DQ_Semaine_Place_MesCours, DQ_Semaine_Professeur_MesCours,
                      DQ_Semaine_Matiere_MesCours, DQ_Semaine_Scission_MesCours}) {
        EXPECT_FALSE(Droit->AutoriseConsultation(q)) << int(q);
        EXPECT_FALSE(Droit->AutoriseCreation(q)) << int(q);
        EXPECT_FALSE(Droit->AutoriseModification(q)) << int(q);
        EXPECT_FALSE(Droit->AutoriseSuppression(q)) << int(q);
    }
}

// A consultation connection changes nothing, whatever its record; a restricted one creates
// where the record says.
TEST_F(DroitDeTavTest, Consultation) {
    Administratif(Droits("0-255", "0-255"), AutoriseConsult);
    EXPECT_TRUE(Droit->EstEnConsultation());
    for (int q = 0; q < NombreDroitsQuoi; ++q) {
        EXPECT_FALSE(Droit->AutoriseCreation(uint8_t(q))) << q;
        // The question about one resource has to respect the connection too, not only the general
        // one.
        EXPECT_FALSE(Droit->AutoriseModificationSur(uint8_t(q), 3)) << q;
        EXPECT_FALSE(Droit->AutoriseEdition(uint8_t(q))) << q;
    }
    EXPECT_TRUE(Droit->AutoriseConsultation(DQ_Matiere));
    EXPECT_FALSE(Droit->ConnexionAutoriseModification());
    // The restricted connection lets creation through where no right is needed, but with an empty
    // record DQ_Matiere is still refused.
    Administratif(TypeDroitsFonctionnels(), AutoriseModifRestreinte);
    EXPECT_TRUE(Droit->AutoriseCreation(DQ_SansDroit));
    EXPECT_FALSE(Droit->AutoriseCreation(DQ_Matiere));
}

// The reserved users are told by their numbers in the users table, not by their logins.
TEST_F(DroitDeTavTest, SuperviseurEtInvite) {
    TBaseUTIEssai b;
    TPtr<TGestionBaseUtilisateurs> gestion = Creer<TGestionBaseUtilisateurs>(b.Base.get());
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        TPtr<IInterface>(static_cast<IGestionBaseUtilisateurs *>(gestion.get())));
    // This user has a login that looks reserved but is an ordinary row; the supervisor is the one
    // whose number is set below, here "SUPER".
    b.CreerUtilisateur(u"SPR"_s);
    const uint32_t vrai = b.CreerUtilisateur(u"SUPER"_s);
    const uint32_t invite = b.CreerUtilisateur(u"INV"_s);
    b.Utilisateurs().SetNumeroSuperUtilisateur(vrai);
    b.Utilisateurs().SetNumeroInvite(invite);
    const TypeDroitsFonctionnels tout = Droits("0-255", "0-255");
    // Each connection gets every right, the administrator flag and a modification status, so the
    // differences between the three logins come only from the users table.
    const auto connecter = [&](const QString &ALogin) {
        Droit->Initialiser(AutoriseModif, tout, TypeLoginChiffre::Create(ALogin), nullptr, true, 4,
                           0);
    };
    connecter(u"SPR"_s);
    EXPECT_FALSE(Droit->EstSuperviseur());
    connecter(u"SUPER"_s);
    EXPECT_TRUE(Droit->EstSuperviseur());
    TypePrecisionDroitPour pour;
    // For the supervisor the flag decides the outcome: with true there is no principal to report,
    // with false the answer is a user with the number 4 given to Initialiser.
    EXPECT_FALSE(Droit->GetPourPrincipal(pour, true));
    EXPECT_TRUE(Droit->GetPourPrincipal(pour, false));
    EXPECT_EQ(pour, (TypePrecisionDroitPour{GPDP_Utilisateur, 4}));
    connecter(u"INV"_s);
    // The guest is held to consultation although he was connected with AutoriseModif, every right
    // and the administrator flag.
    EXPECT_TRUE(Droit->EstEnConsultation());
    EXPECT_FALSE(Droit->EstSuperviseur());
    EXPECT_FALSE(Droit->EstAdministrateur());
    EXPECT_FALSE(Droit->AutoriseModification(DQ_Matiere));
    EXPECT_FALSE(Droit->AutoriseCreation(DQ_SansDroit));
    EXPECT_FALSE(Droit->AutoriseSurIndividuVUZ(2, 0));
    EXPECT_TRUE(Droit->AutoriseConsultation(DQ_Matiere));
    // The fixture does not know about this registration, so the test removes it itself before
    // gestion and b are destroyed.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

// A teacher's own record, his pupils, his colleagues and the main teacher's team.
TEST_F(DroitDeTavTest, RessourcesDuProfesseur) {
    // The numbers are chosen to tell the filters apart: pupil 100 is only among his pupils, 101 is
    // also in his main teacher's class, colleague 8 is not in his team and 9 is.
    Droit->Filtres[eGFA_MesClasses] = {10};
    Droit->Filtres[eGFA_MesEleves] = {100, 101};
    Droit->Filtres[eGFA_MesElevesPP] = {101};
    Droit->Filtres[eGFA_MesCollegues] = {8};
    Droit->Filtres[eGFA_MonEquipePedagogiquePP] = {9};
    Professeur(7, Droits("166, 156, 17, 18, 33, 160", "187"));
    EXPECT_EQ(Droit->GetNumeroProfesseur(), 7u);
    // The general question is refused while the same one about class 10 is granted: a teacher's
    // right reaches only the resources in his filters, so callers have to pass the number.
    EXPECT_FALSE(Droit->AutoriseConsultation(DQ_Classe_Tav));
    EXPECT_TRUE(Droit->AutoriseConsultationSur(DQ_Classe_Tav, 10));
    EXPECT_FALSE(Droit->AutoriseConsultationSur(DQ_Classe_Tav, 11));
    // Asking for all resources answers true although pupil 102 is refused below, so this answer
    // does not mean that each pupil is granted.
    EXPECT_TRUE(Droit->AutoriseConsultationSur(DQ_Eleve_Identite, NumeroToutesRessources));
    EXPECT_TRUE(Droit->AutoriseConsultationSur(DQ_Eleve_Identite, 100));
    EXPECT_FALSE(Droit->AutoriseConsultationSur(DQ_Eleve_Identite, 102));
    // 7 is his own record and 9 belongs to his team as main teacher; they are granted for
    // different reasons.
    EXPECT_TRUE(Droit->AutoriseConsultationSur(DQ_Professeurs_Identite, 7));
    EXPECT_TRUE(Droit->AutoriseConsultationSur(DQ_Professeurs_Identite, 9));
    EXPECT_FALSE(Droit->AutoriseConsultationSur(DQ_Professeurs_Photo, 8));
    // Resource number 0 is accepted for his own unavailabilities, yet the general question stays
    // refused.
    EXPECT_TRUE(Droit->AutoriseCreationSur(DQ_Professeurs_Indispo, 0));
    EXPECT_FALSE(Droit->AutoriseCreation(DQ_Professeurs_Indispo));
    // Changing a photo asks for more than having the pupil in class: 101 is in the main teacher's
    // filter, 100 is not.
    EXPECT_TRUE(Droit->AutoriseModificationSur(DQ_Eleve_Photo, 101));
    EXPECT_FALSE(Droit->AutoriseModificationSur(DQ_Eleve_Photo, 100));
    EXPECT_TRUE(Droit->AutoriseModificationSur(DQ_Semaine_Memo_Cours, 9));
    EXPECT_FALSE(Droit->AutoriseModificationSur(DQ_Semaine_Memo_Cours, 8));
    EXPECT_TRUE(Droit->AutoriseActionPourSoi(ADr_Consultation, DQ_Eleve_Identite));
    EXPECT_TRUE(Droit->AutoriseActionPourSoi(ADr_Creation, DQ_Professeurs_Indispo));
    // DQ_NonGere, which the four general questions refuse, is answered with true here.
    EXPECT_TRUE(Droit->AutoriseActionPourSoi(9, DQ_NonGere));

    TCardinalDynArray liste;
    EXPECT_TRUE(Droit->GetListeFiltrage(eGFA_MesEleves, liste, eEFA_Aucune));
    EXPECT_EQ(liste, (TCardinalDynArray{100, 101}));
    // This filter was left empty and still counts as applying: for a teacher, an empty filter lets
    // no resource through, which is not the same as having no filter.
    EXPECT_TRUE(Droit->AvecFiltrage(eGFA_MesElevesResponsables, eEFA_PourTavsAnnuel));
    // For an unknown filter kind the call returns false and also empties the list, which still
    // held 100 and 101 from the call above.
    EXPECT_FALSE(Droit->GetListeFiltrage(7, liste, eEFA_Aucune));
    EXPECT_TRUE(liste.isEmpty());
    EXPECT_TRUE(Droit->EstDansFiltrage(eGFA_MesCollegues, 8));
    // A number is kept when at least one of the kinds grants it: 10 passes as a class and 100 as a
    // pupil, while 102 passes as neither. The repeated 100 comes out once and the result is in
    // ascending order.
    const uint32_t numeros[] = {102, 100, 10, 100};
    const uint8_t quoi[] = {DQ_Eleve_Identite, DQ_Classe_Tav};
    Droit->NumerosAutorisesEnConsultation(liste, numeros, quoi);
    EXPECT_EQ(liste, (TCardinalDynArray{10, 100}));
    // With no kind to ask about, nothing can be granted, and the former contents of the list are
    // cleared.
    Droit->NumerosAutorisesEnConsultation(liste, numeros, {});
    EXPECT_TRUE(liste.isEmpty());

    // An administrative user: the general rights, no filter.
    Administratif(Droits("166", ""));
    EXPECT_FALSE(Droit->AutoriseConsultationSur(DQ_Classe_Tav, 10));
    EXPECT_FALSE(Droit->AvecFiltrage(eGFA_MesElevesResponsables, eEFA_Aucune));
}

// The per-resource answers are those of the last Initialiser: its teacher, its rights and
// its filters, never a previous login's.
TEST_F(DroitDeTavTest, ConsultationSurSuitChaqueInitialiser) {
    struct TCas {
        uint32_t Professeur; // 0: an administrative user
        const char *A;
        uint32_t Equipe; // the main teacher's team, 0: none
        uint32_t Eleve;  // his pupil, 0: none
        uint8_t Quoi;
        uint32_t Numero;
        bool Reponse;
    };
    // The rows on DQ_Professeurs_Identite show three separate rights: 17 for his own record, 18
    // for his team and 16 for other teachers. They do not replace one another: with 16 alone,
    // teacher 9 may see teacher 7, but no longer once 7 is in his team, which takes 18. For
    // pupils, 156 works through the teacher's filter, while 61 serves the administrative user and
    // not the teacher.
    const TCas cas[] = {
        {7, "17", 0, 0, DQ_Professeurs_Identite, 7, true},
        {7, "", 0, 0, DQ_Professeurs_Identite, 7, false},
        {9, "17", 0, 0, DQ_Professeurs_Identite, 7, false},
        {9, "16", 0, 0, DQ_Professeurs_Identite, 7, true},
        {9, "18", 7, 0, DQ_Professeurs_Identite, 7, true},
        {9, "18", 0, 0, DQ_Professeurs_Identite, 7, false},
        {9, "16", 7, 0, DQ_Professeurs_Identite, 7, false},
        {9, "18", 7, 0, DQ_Professeurs_Photo, 7, true},
        {9, "16", 0, 0, DQ_Professeurs_Photo, 7, false},
        {0, "16", 0, 0, DQ_Professeurs_Photo, 7, true},
        {9, "156", 0, 100, DQ_Eleve_Identite, 100, true},
        {9, "156", 0, 101, DQ_Eleve_Identite, 100, false},
        {9, "61", 0, 100, DQ_Eleve_Identite, 100, false},
        {0, "61", 0, 0, DQ_Eleve_Identite, 100, true},
        {9, "10", 0, 0, DQ_Professeurs_Indispo, 9, false},
        {9, "11", 0, 0, DQ_Professeurs_Indispo, 9, true},
    };
    for (const TCas &c : cas) {
        // The same Droit serves every case, so its filters are emptied first; neighbouring rows
        // differ in a single condition, and anything kept from the row before would give the wrong
        // answer.
        Droit->Filtres = {};
        if (c.Equipe) Droit->Filtres[eGFA_MonEquipePedagogiquePP] = {c.Equipe};
        if (c.Eleve) Droit->Filtres[eGFA_MesEleves] = {c.Eleve};
        if (c.Professeur)
            Professeur(c.Professeur, Droits(c.A, ""));
        else
            Administratif(Droits(c.A, ""));
        EXPECT_EQ(Droit->AutoriseConsultationSur(c.Quoi, c.Numero), c.Reponse)
            << c.Professeur << " " << c.A << " " << int(c.Quoi) << " " << c.Numero;
    }
}

TEST_F(DroitDeTavTest, BornesCyclesModifiables) {
    struct TCas {
        uint8_t Mode;
        const char *B;
        bool Attendu;
        uint32_t Premier, Dernier;
    };
    // The four limits set below are all different, so each expected pair shows its source: 3 and 4
    // are NbAvant and NbApres, 1 and 9 the two default limits, and mode 1 with no right mixes them
    // into 1 and 4. Right 94 refuses mode 0 but widens mode 1 to 1 and 9, and right 180 makes mode
    // 1 answer false.
    const TCas cas[] = {{0, "", true, 3, 4},   {0, "94", false, 62, 62},
                        {1, "94", true, 1, 9}, {1, "94,180", false, 62, 62},
                        {1, "", true, 1, 4},   {1, "180", false, 3, 4}};
    for (const TCas &c : cas) {
        TypeDroitsFonctionnels d = Droits("", c.B);
        d.NbAvant = 3;
        d.NbApres = 4;
        d.NbAvantDefaut = 1;
        d.NbApresDefaut = 9;
        Administratif(d);
        uint32_t p = 0, f = 0;
        // The bounds are written even when the answer is false, as with 62 and 62, so a caller has
        // to look at the returned value and not at the bounds alone.
        EXPECT_EQ(Droit->GetBornesCyclesModifiables(c.Mode, p, f), c.Attendu) << c.B;
        EXPECT_EQ(p, c.Premier) << int(c.Mode) << c.B;
        EXPECT_EQ(f, c.Dernier) << int(c.Mode) << c.B;
    }
}

TEST_F(DroitDeTavTest, FonctionnalitesEtQuestionsDeLEcole) {
    Administratif(Droits("", "189"));
    EXPECT_TRUE(Droit->AutoriseFonctionnalite(61));
    // Right 87 takes away what 98 gives: feature 57 is refused with both and granted with 98
    // alone.
    Administratif(Droits("98", "87"));
    EXPECT_FALSE(Droit->AutoriseFonctionnalite(57));
    Administratif(Droits("98", ""));
    EXPECT_TRUE(Droit->AutoriseFonctionnalite(57));
    Administratif(Droits("", "176, 174, 140"));
    EXPECT_TRUE(Droit->AutoriseFonctionnalite(74));
    EXPECT_TRUE(Droit->AutoriseFonctionnaliteVUZ(DQs_Eleves_ChangerEleveDePartieGAEV));
    EXPECT_TRUE(Droit->DroitAccorde(23));
    // 23 + 256 becomes 23 again when cut to a byte, so this checks that a number that is too large
    // is refused and not wrapped onto a granted right.
    EXPECT_FALSE(Droit->DroitAccorde(23 + 256));
    // The teacher holds right 176, which is among those of the administrative user above, and is
    // still refused feature 74.
    Professeur(7, Droits("", "176"));
    EXPECT_FALSE(Droit->AutoriseFonctionnalite(74));
    EXPECT_FALSE(Droit->AutoriseSuppressionVUZ(DQs_CommentaireBase));
    // A teacher may act on his own number, 7, and not on another's.
    EXPECT_TRUE(Droit->AutoriseSurIndividuVUZ(0, 7));
    EXPECT_FALSE(Droit->AutoriseSurIndividuVUZ(0, 8));

    // Consultation and modification are looked up separately, so right 99 allows changing this
    // kind without allowing it to be consulted.
    Administratif(Droits("99", ""));
    EXPECT_FALSE(Droit->AutoriseConsultationVUZ(DQs_Parametre_Identite));
    EXPECT_TRUE(Droit->AutoriseModificationVUZ(DQs_Parametre_Identite));
}

// One registration answers both interfaces, and the school layer's tasks reach the object.
TEST_F(DroitDeTavTest, Enregistrement) {
    const TPtr<TDroitDeTav> droit = TDroitDeTav::Enregistrer();
    // The pointers are compared through each interface's own cast, since two bases of one object
    // can lie at different addresses.
    EXPECT_EQ(GetDroitDeTav().get(), static_cast<IDroitDeTav *>(droit.get()));
    TPtr<IDroitDeVUZ> vuz;
    ASSERT_TRUE(TryGetExtension<IDroitDeVUZ>(vuz));
    EXPECT_EQ(vuz.get(), static_cast<IDroitDeVUZ *>(droit.get()));
    const TPtr<TGestionExploitationArchiveDodudadiv> archives =
        Creer<TGestionExploitationArchiveDodudadiv>();
    TypeAffichagesRestauration genres{TypeAffichageRestauration::Archive,
                                      TypeAffichageRestauration::Memoire};
    // Before any login the archive kind is taken out of the list; the Initialiser below, with
    // right 140, lets it through for the same archives object, so the right is read at each call.
    EXPECT_FALSE(
        archives->FiltrerGenresRestauration(genres).Contient(TypeAffichageRestauration::Archive));
    droit->Initialiser(AutoriseModif, Droits("", "140"), TypeLoginChiffre::Create(u"a"_s), nullptr,
                       true, 0, 0);
    EXPECT_TRUE(
        archives->FiltrerGenresRestauration(genres).Contient(TypeAffichageRestauration::Archive));
    // The test still holds droit here, so the lookups must fail because the registration is gone
    // and not because the object is.
    TDroitDeTav::Retirer();
    EXPECT_FALSE(GetDroitDeTav());
    EXPECT_FALSE(TryGetExtension<IDroitDeVUZ>(vuz));
}

// The application level's start and end, once its global events exist: both objects
// registered and the access provider on the events' invoker; at the end nothing is left.
TEST_F(DroitDeTavTest, DemarrageEtFinDeLApplication) {
    // The hub has to be registered before EnregistrerDroitsApplication, so that the access
    // provider finds the invoker to subscribe to.
    const THubEssai hub;
    const TPtr<IInvocateurMultiple<IInterface>> &invocateur = hub.Invocateur;
    EnregistrerDroitsApplication();
    TPtr<IDroitDeTav> droit = GetDroitDeTav();
    ASSERT_TRUE(droit);
    TPtr<IDroitDeVUZ> vuz;
    TPtr<IInitialisationDroitBUDeVUZ> initialisation;
    EXPECT_TRUE(TryGetExtension<IDroitDeVUZ>(vuz));
    EXPECT_TRUE(TryGetExtension<IInitialisationDroitBUDeVUZ>(initialisation));
    EXPECT_EQ(invocateur->NombreAbonnes(), 1);
    // No login yet: consultation only.
    EXPECT_TRUE(droit->EstEnConsultation());
    EXPECT_FALSE(droit->AutoriseModification(DQ_SansDroit));
    // These local references are dropped first, leaving droit as the test's only hold on the
    // rights object when the subscription count is checked.
    vuz = nullptr;
    initialisation = nullptr;
    RetirerDroitsApplication();
    EXPECT_FALSE(GetDroitDeTav());
    EXPECT_FALSE(TryGetExtension<IDroitDeVUZ>(vuz));
    EXPECT_FALSE(TryGetExtension<IInitialisationDroitBUDeVUZ>(initialisation));
    // The last reference goes with the test's: the provider leaves the invoker then.
    EXPECT_EQ(invocateur->NombreAbonnes(), 1);
    droit = nullptr;
    EXPECT_EQ(invocateur->NombreAbonnes(), 0);
}

namespace {
// A provider that answers before the rights object's one.
class TFournisseurEssai : public TObjetInterfacable, public IFournisseurAccesDroitDe {
    TAV_INTERFACES(TFournisseurEssai, TObjetInterfacable, IFournisseurAccesDroitDe)
public:
    TFournisseurEssai() : TObjetInterfacable(true) {}
    // While false, the provider leaves all its outputs untouched, which passes the question on to
    // the next subscriber.
    bool Gerer = false;
    void EstPossibleSurPourDeQuoi(TypeDroitSurAcces, TypeDroitPourAcces, TypeDroitDeAcces,
                                  TypeDroitQuoiAcces, bool &AGere, bool &ACptr, uint32_t,
                                  std::span<const TypeRessourceEx>,
                                  TypeRessourceExDynArray &AHors) override {
        if (!Gerer) return;
        AGere = true;
        ACptr = true;
        // Room 99 is a marker: no other answer in the test gives it, so its presence shows which
        // provider replied.
        AHors = {TypeRessourceEx(SalleEx, 99)};
    }
    void EstPossibleSurPourDeQuoiNumeros(TypeDroitSurAcces, TypeDroitPourAcces, TypeDroitDeAcces,
                                         TypeDroitQuoiAcces, bool &, bool &, uint32_t,
                                         std::span<const uint32_t>, TCardinalDynArray &) override {}
};
} // namespace

// The providers subscribed to the hub's invoker: the first that handles decides.
TEST_F(DroitDeTavTest, FournisseurSurLInvocateur) {
    const THubEssai hub;
    const TPtr<IInvocateurMultiple<IInterface>> &invocateur = hub.Invocateur;
    const TPtr<TFournisseurEssai> autre = Creer<TFournisseurEssai>();
    // Subscribed before the rights object exists, so this provider is asked first.
    invocateur->Abonner(TPtr<IInterface>(static_cast<IFournisseurAccesDroitDe *>(autre.get())));
    {
        // Creating the object is enough to subscribe its provider, which takes the count to 2; the
        // end of the block destroys it and the count returns to 1.
        const TPtr<TDroitDeTav> droit = Creer<TDroitDeTav>();
        EXPECT_EQ(invocateur->NombreAbonnes(), 2);
        EXPECT_TRUE(Supports<IFournisseurAccesDroitDe>(
            TPtr<IInterface>(static_cast<IDroitDeTav *>(droit.get()))));
        droit->Initialiser(AutoriseModif, Droits("", "9"), TypeLoginChiffre::Create(u"a"_s),
                           nullptr, false, 0, 0);
        // Calls on this interface go out to the invoker's subscribers, so the test asks once
        // without knowing who will answer.
        const TPtr<IFournisseurAccesDroitDe> question =
            InterfaceInvocateur<IFournisseurAccesDroitDe>(invocateur.get());
        const TypeRessourceEx groupe[] = {TypeRessourceEx(GroupeEx, 3)};
        // Both rounds end handled and granted, so only the size of hors tells them apart: 0 when
        // the rights object answered through right 9, and 1 when the test's provider did.
        for (bool gerer : {false, true}) {
            autre->Gerer = gerer;
            bool gere = false, reponse = false;
            TypeRessourceExDynArray hors;
            question->EstPossibleSurPourDeQuoi(DSa_Rencontre, DPa_Indispo, DEa_Voir, DQa_Global,
                                               gere, reponse, 0, groupe, hors);
            EXPECT_TRUE(gere);
            // Seeing a group's meeting unavailabilities needs the right to change sessions.
            EXPECT_TRUE(reponse);
            EXPECT_EQ(hors.size(), gerer ? 1 : 0);
        }
    }
    EXPECT_EQ(invocateur->NombreAbonnes(), 1);
}

TEST_F(DroitDeTavTest, QuestionsDesGrilles) {
    // The provider is called directly here, without the hub or its invoker.
    TFournisseurAccesDroitDeTav &f = *Droit->Fournisseur();
    struct TCas {
        TypeDroitSurAcces Sur;
        TypeDroitPourAcces Pour;
        TypeDroitDeAcces De;
        TypeDroitQuoiAcces Quoi;
        const char *A, *B;
        std::vector<TypeRessourceEx> Ressources;
        bool Gere, Reponse;
        std::vector<TypeRessourceEx> Hors;
    };
    const TypeRessourceEx groupe(GroupeEx, 3), classe(ClasseEx, 4), prof(ProfesseurEx, 5),
        salle(SalleEx, 6);
    // Resources that may not be used are moved to Hors, and the answer stays true as long as one
    // remains. With right 96 the teacher is kept and the room put out, which gives true; a class
    // alone without right 57 is put out and leaves nothing, which gives false. A combination the
    // provider does not know leaves Gere false, so another provider can take it.
    const TCas cas[] = {
        // Seeing meeting unavailabilities of a group asks the right to change sessions.
        {DSa_Rencontre, DPa_Indispo, DEa_Voir, DQa_Global, "", "1", {groupe}, true, false, {}},
        {DSa_Conseil, DPa_Indispo, DEa_Voir, DQa_Global, "", "", {groupe}, true, true, {}},
        // Groups have no unavailabilities of their own: put out, the class kept.
        {DSa_Annuel,
         DPa_Indispo,
         DEa_Modifier,
         DQa_Global,
         "57",
         "",
         {groupe, classe},
         true,
         true,
         {groupe}},
        {DSa_Annuel,
         DPa_Indispo,
         DEa_Modifier,
         DQa_Global,
         "",
         "",
         {classe},
         true,
         false,
         {classe}},
        {DSa_Cycle, DPa_Cours, DEa_Modifier, DQa_Place, "", "87", {}, true, true, {}},
        {DSa_Cycle, DPa_Cours, DEa_Voir, DQa_Global, "", "96", {prof, salle}, true, true, {salle}},
        {DSa_Cycle,
         DPa_Cours,
         DEa_Voir,
         DQa_Global,
         "",
         "",
         {TypeRessourceEx(MatiereEx, 1)},
         false,
         false,
         {}},
        {DSa_Cycle, DPa_Absence, DEa_Voir, DQa_Global, "", "", {}, false, false, {}},
        {DSa_CreneauxLibre, DPa_Cours, DEa_Creer, DQa_Global, "", "179", {}, true, true, {}},
        {DSa_Annuel, DPa_Parametre, DEa_Voir, DQa_Global, "", "", {}, false, false, {}},
    };
    for (const TCas &c : cas) {
        Administratif(Droits(c.A, c.B));
        bool gere = false, reponse = false;
        // The list starts with a pupil that no case expects, so the comparison also proves that
        // old contents are cleared, even when the question is not handled.
        TypeRessourceExDynArray hors{TypeRessourceEx(EleveEx, 77)};
        f.EstPossibleSurPourDeQuoi(c.Sur, c.Pour, c.De, c.Quoi, gere, reponse, 0, c.Ressources,
                                   hors);
        EXPECT_EQ(gere, c.Gere) << int(c.Sur) << int(c.Pour) << int(c.De) << int(c.Quoi);
        EXPECT_EQ(reponse, c.Reponse) << int(c.Sur) << int(c.Pour) << int(c.De) << int(c.Quoi);
        EXPECT_EQ(hors, TypeRessourceExDynArray(c.Hors.begin(), c.Hors.end())) << int(c.Sur);
    }
    // Already handled: nothing is touched.
    bool gere = true, reponse = false;
    TypeRessourceExDynArray hors{salle};
    f.EstPossibleSurPourDeQuoi(DSa_Conseil, DPa_Indispo, DEa_Voir, DQa_Global, gere, reponse, 0,
                               {&groupe, 1}, hors);
    EXPECT_FALSE(reponse);
    EXPECT_EQ(hors, TypeRessourceExDynArray{salle});
}
