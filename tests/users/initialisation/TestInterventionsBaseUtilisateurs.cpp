/*
 * Checks what happens to the groups and users of a users base when a file of a given version is
 * read. Conversion works on one group at a time and remembers the names of the groups it had to
 * reset; ApresLecture then reports those names in a single message, forgets them, and removes
 * obsolete users. The two plain tests exercise the conversion of the functional rights directly,
 * while the fixture's tests go through the interventions object, the last of them by saving a real
 * file and loading it again. The initialisation class and the application controller are
 * registered globally, so the fixture has to withdraw them after a test.
 */
#include "users/initialisation/GestionnairesArticlesInitiauxUTI.h"
#include "users/initialisation/InitialisationDroitBUDeVUZ.h"
#include "users/initialisation/InterventionsBaseUtilisateurs.h"

#include "users/BaseUTIEssai.h"
#include "users/base/ProfilsEssai.h"

#include "core/objets/DictionnaireExtensions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Keeps published messages as "channel|text", so that one string comparison checks both the
// channel and the beginning of the text.
class TControleurEssai : public TObjetInterfacable, public IControleurEtatApplication {
    TAV_INTERFACES(TControleurEssai, TObjetInterfacable, IControleurEtatApplication)
public:
    TControleurEssai() : TObjetInterfacable(true) {}
    void AjouterControle(IControleEtatApplication *) override {}
    void RetirerControle(IControleEtatApplication *) override {}
    void PublierMessage(const QString &ACanal, const TPtr<IMessageAvecInfo> &AMessage) override {
        Messages.append(ACanal + u'|' + AMessage->Texte());
    }
    QStringList Messages;
};

struct TEssaiInterventions : ::testing::Test {
    TEssaiInterventions() { TInitialisationDroitBUDeVUZ::Enregistrer(); }
    ~TEssaiInterventions() override {
        TInitialisationDroitBUDeVUZ::Retirer();
        TSingletonDictionnaireExtensions::SupprimerExtension(IControleurEtatApplication::IID);
    }
    // Builds a group row in memory without inserting it in the base. The caller chooses the second
    // set of functional rights; the rest comes from the defaults of the authorisation kind.
    TypeGroupeUtilisateurs Groupe(TypeGenreAutorisation AAutorisation, const QString &ANom,
                                  const TypeEnsembleDroits &ADroits2) const {
        TypeGroupeUtilisateurs g;
        b.Groupes().ValeursParDefautDe(g);
        g.Nom = ANom;
        g.Autorisations = AAutorisation;
        TypeDroitsFonctionnels d = DroitsParDefautSelonGenre(AAutorisation);
        d.Droits2 = ADroits2;
        DroitsEnOctets(d, AAutorisation, g.Droits[GCM_TAV]);
        EnsembleDroitsEnOctets(EnsembleDroits("5, 116"), g.Droits[GCM_DIRIZIRORAR]);
        return g;
    }
    // Decoding takes the group's own authorisation kind, the same one Groupe encoded with.
    static TypeDroitsFonctionnels Fonctionnels(const TypeGroupeUtilisateurs &AGroupe) {
        TypeDroitsFonctionnels d;
        OctetsEnDroits(d, AGroupe.Autorisations, AGroupe.Droits[GCM_TAV]);
        return d;
    }
    TBaseUTIEssai b;
    // Must stay declared after b, whose base it is created on.
    TPtr<TInterventionsBaseUtilisateursVUZ> I =
        Creer<TInterventionsBaseUtilisateursVUZ>(b.Base.get());
};

} // namespace

TEST_F(TEssaiInterventions, Administration_ToujoursLesDroitsCompletsParDefaut) {
    TypeDroitsGenreClientMetier defaut;
    Creer<TInitialisationDroitBUDeVUZ>()->DroitsParDefaut(GA_Admin, defaut);
    for (const TypeVersion &v : {TypeVersion{3, 0, 0, 0}, TypeVersion{5, 0, 2, 0}}) {
        TypeGroupeUtilisateurs g = Groupe(GA_Admin, u"Admin"_s, EnsembleDroits("1"));
        g.Droits[GCM_DIRIZIRORAR] = QByteArray(4, '\0');
        I->ReinitialiserDroitsAdministration(v, g);
        EXPECT_EQ(g.Droits[GCM_TAV], defaut[GCM_TAV]);
        EXPECT_EQ(g.Droits[GCM_DIRIZIRORAR], defaut[GCM_DIRIZIRORAR]);
    }
}

TEST(ConvertirDroitsFonctionnels, LesEtapesSelonLaVersionDuFichier) {
    // The two sets differ by 133 alone, which decides whether a consultation group is reset from
    // 5.0.0.0. Neither holds 142, so a modification group is reset from that version with either.
    const TypeEnsembleDroits avec133 = EnsembleDroits("64, 80, 89, 133, 159, 162, 177, 234"),
                             sans133 = EnsembleDroits("64, 80, 89, 159, 162, 177, 234");
    struct Cas {
        TypeVersion Version;
        TypeGenreAutorisation Autorisation;
        TypeEnsembleDroits Depart;
        // The expected return value: true when the rights were replaced by a reset, false when
        // they went through the steps or were left alone.
        bool Reinitialise;
        // Samples rather than complete sets: a right in neither list is not checked.
        std::vector<int> Presents, Absents;
    };
    const Cas cas[] = {
        // The current format and 5.0.1.0 run nothing; 5.0.0.1 only the last step.
        {{5, 0, 2, 0}, GA_Modif, avec133, false, {64, 234}, {}},
        {{5, 0, 1, 0}, GA_Modif, avec133, false, {234}, {}},
        {{5, 0, 0, 1}, GA_Modif, avec133, false, {64, 89}, {234}},
        // 5.0.0.0: a modification group without 142 is reset, a consultation one only
        // without 133.
        {{5, 0, 0, 0}, GA_Modif, avec133, true, {52, 142, 233}, {234, 211, 231}},
        {{5, 0, 0, 0}, GA_Consult, avec133, false, {133, 159}, {234}},
        {{5, 0, 0, 0}, GA_Consult, sans133, true, {62, 133, 232}, {234, 160}},
        // 4.0.0.0 goes through the steps from 4.0.0.1 to 5.0.0.0, then the last: never the
        // reset.
        {{4, 0, 0, 0},
         GA_Consult,
         sans133,
         false,
         {137, 157, 194, 198, 206, 208, 205, 164, 80, 178},
         {133, 234, 132, 135, 117, 181}},
    };
    for (const Cas &c : cas) {
        TypeDroitsFonctionnels d = DroitsParDefautSelonGenre(c.Autorisation);
        d.Droits2 = c.Depart;
        EXPECT_EQ(ConvertirDroitsFonctionnels(d, c.Autorisation, c.Version), c.Reinitialise)
            << c.Version.Numeros.size();
        for (int n : c.Presents) EXPECT_TRUE(d.Droits2.Contient(uint8_t(n))) << n;
        for (int n : c.Absents) EXPECT_FALSE(d.Droits2.Contient(uint8_t(n))) << n;
    }
}

TEST(ConvertirDroitsFonctionnels, LaReinitialisationDonneLeSecondEnsembleDuGroupeParDefaut) {
    for (TypeGenreAutorisation a : {GA_Modif, GA_Consult}) {
        TypeDroitsFonctionnels d = DroitsParDefautSelonGenre(a);
        // {1} holds neither 133 nor 142, so both authorisation kinds take the reset path.
        d.Droits2 = EnsembleDroits("1");
        ASSERT_TRUE(ConvertirDroitsFonctionnels(d, a, {5, 0, 0, 0}));
        // The equality is expected after this restriction, not straight after the conversion.
        RestreindreDroitsSelonGenre(d, a);
        TypeDroitsGenreClientMetier parDefaut;
        Creer<TInitialisationDroitBUDeVUZ>()->DroitsParDefautSelonOrigine(parDefaut, a,
                                                                          OCGU_Utilisateur);
        // The defaults come as bytes, so they are decoded to compare the two as sets.
        TypeDroitsFonctionnels attendu;
        OctetsEnDroits(attendu, a, parDefaut[GCM_TAV]);
        EXPECT_EQ(d.Droits2, attendu.Droits2) << int(a);
    }
}

TEST_F(TEssaiInterventions, Conversion_DefautsManquantsVieScolaireEtMessageUnique) {
    auto controleur = Creer<TControleurEssai>();
    TSingletonDictionnaireExtensions::AjouterExtension(
        IControleurEtatApplication::IID,
        TPtr<IInterface>(static_cast<IControleurEtatApplication *>(controleur.get())));

    TypeGroupeUtilisateurs vide = Groupe(GA_Consult, u"Vide"_s, EnsembleDroits("1"));
    // Empty entries stand for rights the file did not carry; conversion must fill both with the
    // defaults of the group's kind.
    vide.Droits[GCM_TAV].clear();
    vide.Droits[GCM_DIRIZIRORAR].clear();
    I->ConvertirDroitsGroupe({4, 0, 0, 0}, vide);
    TypeDroitsGenreClientMetier defaut;
    Creer<TInitialisationDroitBUDeVUZ>()->DroitsParDefaut(GA_Consult, defaut);
    EXPECT_EQ(vide.Droits[GCM_TAV], defaut[GCM_TAV]);
    EXPECT_EQ(vide.Droits[GCM_DIRIZIRORAR], defaut[GCM_DIRIZIRORAR]);

    TypeGroupeUtilisateurs ancien = Groupe(GA_Modif, u"Ancien"_s, EnsembleDroits("1"));
    I->ConvertirDroitsGroupe({4, 0, 0, 0}, ancien);
    TypeEnsembleDroits vieScolaire;
    OctetsEnEnsembleDroits(vieScolaire, ancien.Droits[GCM_DIRIZIRORAR]);
    EXPECT_EQ(vieScolaire, EnsembleDroits("5, 191"));

    TypeGroupeUtilisateurs m1 = Groupe(GA_Modif, u"M1"_s, EnsembleDroits("1"));
    TypeGroupeUtilisateurs m2 = Groupe(GA_Modif, u"M2"_s, EnsembleDroits("1"));
    I->ConvertirDroitsGroupe({5, 0, 0, 0}, m1);
    I->ConvertirDroitsGroupe({5, 0, 0, 0}, m2);
    EXPECT_TRUE(Fonctionnels(m1).Droits2.Contient(142));
    EXPECT_EQ(I->GroupesReinitialises(), u"M1, M2"_s);
    I->ApresLecture({5, 0, 0, 0});
    // Two reset groups give one message. The size is asserted because the next check reads the
    // first element.
    ASSERT_EQ(controleur->Messages.size(), 1);
    EXPECT_TRUE(controleur->Messages[0].startsWith(
        u"APPLICATIF|Les autorisations de vos utilisateurs ont dû être réinitialisées.\r\n"_s));
    EXPECT_TRUE(I->GroupesReinitialises().isEmpty());
    // The list was emptied by the first call, so a second one has nothing to report and the count
    // stays at 1.
    I->ApresLecture({5, 0, 0, 0});
    EXPECT_EQ(controleur->Messages.size(), 1);
}

TEST_F(TEssaiInterventions, ApresLecture_RetireLesUtilisateursObsoletesJamaisLesReserves) {
    const uint32_t serveur = b.CreerServeur(u"MonoServeur"_s);
    b.Serveurs().SetNumeroServeurDonneesCourant(serveur);
    const uint32_t groupe = b.CreerGroupe(u"G"_s);
    TypeUtilisateur u;
    // The row is filled with defaults once and reused for both reserved users; login, name and
    // kind are overwritten in between.
    b.Utilisateurs().ValeursParDefautDe(u);
    u.LoginUtilisateur = TypeLoginChiffre::Create(u"SPR"_s);
    u.Nom = u"Superviseur"_s;
    u.GenreUtilisateur = GU_SuperUtilisateur;
    const uint32_t spr = b.Utilisateurs().Creer(u);
    u.LoginUtilisateur = TypeLoginChiffre::Create(u"INV"_s);
    u.Nom = u"Invité"_s;
    u.GenreUtilisateur = GU_Invite;
    const uint32_t inv = b.Utilisateurs().Creer(u);
    const uint32_t ent = b.CreerUtilisateur(u"ENT"_s), seul = b.CreerUtilisateur(u"SEUL"_s),
                   affecte = b.CreerUtilisateur(u"AFFECTE"_s);
    // ENT and AFFECTE get the same assignment, so only their names can explain a different fate
    // below. SEUL gets none.
    b.Affecter(ent, serveur, groupe);
    b.Affecter(affecte, serveur, groupe);

    // Without a known single data server nobody is taken for unassigned.
    b.Serveurs().SetNumeroServeurDonneesCourant(0);
    I->ApresLecture({5, 0, 2, 0});
    // The five are SPR, INV, ENT, SEUL and AFFECTE.
    EXPECT_EQ(b.Utilisateurs().NombreArticles(), 5);
    b.Serveurs().SetNumeroServeurDonneesCourant(serveur);

    I->ApresLecture({5, 0, 2, 0});
    EXPECT_FALSE(b.Utilisateurs().Existe(seul));
    EXPECT_TRUE(b.Utilisateurs().Existe(ent));
    // Read as version 1, ENT goes too although it is assigned, and its assignment goes with it:
    // two before, one left. SPR and INV have no assignment and stay because of their kind.
    I->ApresLecture({1});
    EXPECT_FALSE(b.Utilisateurs().Existe(ent));
    EXPECT_EQ(b.Affectations().NombreArticles(), 1);
    for (uint32_t n : {spr, inv, affecte}) EXPECT_TRUE(b.Utilisateurs().Existe(n)) << n;
}

TEST_F(TEssaiInterventions,
       Lecture_DroitsCompletsPourLAdministrationEtUtilisateurSansAffectationRetire) {
    // Declared before b2, so the directory outlives the base loaded from it.
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(u"Tav.profils"_s);
    uint32_t sansAffectation = 0;
    {
        TProfils a(nom);
        a.Remplir();
        TXiGroupeUtilisateurs &g = *a.Base->XiGroupeUtilisateurs;
        for (uint32_t n : g.GroupesAdministrateurs()) {
            TypeGroupeUtilisateurs r = g.GetExistant(n);
            // The administrators' rights are saved as 80 zero bytes; the end of the test expects
            // the defaults in their place.
            r.Droits[GCM_TAV] = QByteArray(80, '\0');
            g.Modifier(n, r);
        }
        // The lambda is called on the spot to build the row. No assignment is created for this
        // user, which is what makes reading remove it.
        sansAffectation = a.Base->XiUtilisateur->Creer([&] {
            TypeUtilisateur u;
            a.Base->XiUtilisateur->ValeursParDefautDe(u);
            u.Nom = u"SEUL"_s;
            u.LoginUtilisateur = TypeLoginChiffre::Create(u"seul"_s);
            return u;
        }());
        ASSERT_EQ(a.Enregistrer(), QString());
    }
    TProfils b2(nom);
    // Set before Charger, as the interventions take part in the reading, and built on the base
    // being loaded rather than on the saved one.
    b2.Net->SetInterventions(Creer<TInterventionsBaseUtilisateursVUZ>(b2.Base.get()));
    // The single data server is learnt while reading, as the single seat's base does.
    b2.Base->XiServeurDonnees->SetAvecServeurCourant(true);
    b2.Base->DeclarerGestionnaireArticlesInitiaux(
        TXiServeurDonnees::ClassType(),
        Creer<TGestionnaireServeursDonneesInitiauxMonoServeur>(b2.Base.get()));
    ASSERT_EQ(b2.Charger(), QString());
    // With a current server of 0 no unassigned user would be removed, so this has to hold for the
    // next check to succeed.
    EXPECT_NE(b2.Base->XiServeurDonnees->GetNumeroServeurDonneesCourant(), 0u);
    EXPECT_FALSE(b2.Base->XiUtilisateur->Existe(sansAffectation));
    EXPECT_EQ(b2.Base->XiUtilisateur->NombreArticles(), 1);
    TypeDroitsGenreClientMetier defaut;
    Creer<TInitialisationDroitBUDeVUZ>()->DroitsParDefaut(GA_Admin, defaut);
    const TXiGroupeUtilisateurs &g = *b2.Base->XiGroupeUtilisateurs;
    // Without a group the loop below would pass without checking anything.
    ASSERT_FALSE(g.GroupesAdministrateurs().isEmpty());
    for (uint32_t n : g.GroupesAdministrateurs())
        EXPECT_EQ(g.GetExistant(n).Droits[GCM_TAV], defaut[GCM_TAV]);
}
