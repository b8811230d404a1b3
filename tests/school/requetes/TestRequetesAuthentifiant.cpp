/*
 * Checks how logins and passwords are computed, made unique, looked up and read for pupils, staff
 * and the other kinds of people. The fixture creates login rows and attaches them to pupils, then
 * the tests call the query object of one kind of people and decipher what it returns. Uniqueness
 * is judged within one kind of login but across all the people tested here, whereas finding the
 * owner of a login stays within one kind of people. Many output values start with a marker such as
 * "avant", which tells a result left untouched from one that was emptied.
 */
#include "school/requetes/RequetesAuthentifiant.h"

#include "school/requetes/PersonnelsEssai.h"

#include "core/socle/Exceptions.h"
#include "data/tables/coeur/CustomXi.h"
#include "school/classes/Eleve.h"
#include "school/familles/Responsable.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/requetes/RequetesBrevet.h"
#include "school/tables/Codage.h"
#include "school/tables/ParametresSaisieMotsDePasse.h"
#include "school/tables/Utilisateur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Password rules that a test can change through the two public fields, even after the object has
// been handed to Gestion.
class TReglesEssai : public TObjetInterfacable, public IParametresSaisieMotsDePasse {
    TAV_INTERFACES(TReglesEssai, TObjetInterfacable, IParametresSaisieMotsDePasse)
public:
    TReglesEssai() : TObjetInterfacable(true) {}
    int32_t GetTailleMinMotDePasse() override { return Taille; }
    TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() override { return Options; }
    int32_t Taille = 8;
    TypeOptionsGenerationMotDePasse Options;
};

// An empty ciphered value gives an empty string without being deciphered.
QString Clair(const TypeValeurChiffree &AValeur) {
    return AValeur.FValeurChiffree.isEmpty() ? QString() : AValeur.ValeurEnClair();
}

// An empty text passes, so this says nothing about the length.
bool ToutDans(const QString &ATexte, const QString &AAlphabet) {
    for (const QChar c : ATexte)
        if (!AAlphabet.contains(c)) return false;
    return true;
}

// The pupils and staff of the small school, with login rows of their own kind of people.
struct RequetesAuthentifiant : TPersonnelsEssai {
    TRequetesAuthentifiantEleve &R() { return *Base->RequetesAuthentifiantEleve; }
    // Added to 40000 for each pupil created, so the first is born on day 40001, the second on day
    // 40002, and no two share a birth date.
    int FNaissances = 0;

    // The row belongs to nobody until a person's record takes the returned number. The defaults
    // are filled in first because they would otherwise overwrite the fields set here.
    uint32_t Login(const QString &ALogin, TypeGenreConnexion AConnexion,
                   TypeGenreAuthentifiant AGenre = GAut_Dizudo) {
        TypeAuthentifiant a;
        Base->XiAuthentifiant->ValeursParDefautDe(a);
        a.GenreAuthentifiant = AGenre;
        a.GenreConnexion = AConnexion;
        a.Login = TypeLoginChiffre::Create(ALogin);
        return Base->XiAuthentifiant->Creer(a);
    }
    // A pupil with a Dizudo login of its own (ALogin) or none made yet.
    uint32_t Eleve(const QString &ANom, const QString &APrenom, const QString &ALogin = {}) {
        // Namesakes are told apart by their birth dates.
        const uint32_t e = Base->CreerEleve(ANom, APrenom, 40000 + ++FNaissances);
        if (!ALogin.isEmpty()) {
            TypeEleve r = Base->XiEleve->GetExistant(e);
            r.NumeroAuthentifiant = Login(ALogin, GConnex_Eleves);
            Base->XiEleve->Modifier(e, r);
        }
        return e;
    }
    // Starts from an empty login at each call and returns the result in clear, without attaching
    // it to the person itself.
    QString Calculer(uint32_t APersonne, TypeModeCalculLogin AMode,
                     TypeGenreAuthentifiant AGenre = GAut_Dizudo) {
        TypeLoginChiffre l;
        R().CalculerLogin(l, APersonne, AMode, AGenre);
        return Clair(l);
    }
};

} // namespace

TEST_F(RequetesAuthentifiant, LoginsCalculesDesNoms) {
    struct Cas {
        const char16_t *Nom, *Prenom;
        TypeModeCalculLogin Mode;
        const char16_t *Attendu;
    };
    // DUP and MA make DUPMA. LI is under five characters, so the first name completes it to LIWEI,
    // and " Ba_r, " loses its spaces and signs, then takes ZO to reach five. A long name stays
    // whole without its apostrophe and hyphen. The third mode gives the initial of the first name,
    // without its accent, followed by the whole name: EDUPONT.
    for (const Cas &c : {Cas{u"DUPONT", u"Marie", MCL_3LettresNomEt2LettresPrenom, u"DUPMA"},
                         Cas{u"LI", u"Wei", MCL_Nom, u"LIWEI"},
                         Cas{u"D'ARTAGNAN-LEROY", u"Jean", MCL_Nom, u"DARTAGNANLEROY"},
                         Cas{u"Dupont", u"Élodie", MCL_InitialeNomEtPrenomEntier, u"EDUPONT"},
                         Cas{u" Ba_r, ", u"Zoé", MCL_Nom, u"BARZO"}}) {
        const uint32_t e = Eleve(QString::fromUtf16(c.Nom), QString::fromUtf16(c.Prenom));
        EXPECT_EQ(Calculer(e, c.Mode), QString::fromUtf16(c.Attendu))
            << QString::fromUtf16(c.Nom).toStdString();
    }
    // Too short: random digits 0 to 8 complete it.
    const QString ngal = Calculer(Eleve(u"NG"_s, u"Al"_s), MCL_Nom);
    // NG and AL make only four characters, so exactly one digit is added to reach five. A wrong
    // size stops the test here.
    ASSERT_EQ(ngal.size(), 5);
    EXPECT_TRUE(ngal.startsWith(u"NGAL"_s));
    EXPECT_TRUE(ToutDans(ngal.mid(4), u"012345678"_s));
    // A workspace login has at least 16 characters.
    for (const TypeModeCalculLogin mode :
         {MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_InitialeNomEtPrenomEntier}) {
        const QString ent = Calculer(Eleve(u"DUPONT"_s, u"Marie"_s), mode, GAut_ENT);
        EXPECT_GE(ent.size(), 16) << ent.toStdString();
    }
    const QString ent =
        Calculer(Eleve(u"MARTIN"_s, u"Léo"_s), MCL_3LettresNomEt2LettresPrenom, GAut_ENT);
    // MAR and LE, the accent removed; digits alone fill the rest.
    EXPECT_EQ(ent.left(5), u"MARLE"_s);
    EXPECT_TRUE(ToutDans(ent.mid(5), u"012345678"_s)) << ent.toStdString();
}

TEST_F(RequetesAuthentifiant, UnLoginPrisRecoitUnNumero) {
    const uint32_t marie = Eleve(u"DUPONT"_s, u"Marie"_s);
    Eleve(u"DURAND"_s, u"Max"_s, u"dupma"_s);
    // The row "dupma" already takes DUPMA, since case is ignored, so the first number is added.
    // Once "DupMa1" exists too, the next free one is 2.
    EXPECT_EQ(Calculer(marie, MCL_3LettresNomEt2LettresPrenom), u"DUPMA1"_s);
    Eleve(u"DUPUIS"_s, u"Marc"_s, u"DupMa1"_s);
    EXPECT_EQ(Calculer(marie, MCL_3LettresNomEt2LettresPrenom), u"DUPMA2"_s);
    // The owner's own login does not count against it.
    const uint32_t proprietaire = Eleve(u"DUPRE"_s, u"Manon"_s, u"DUPRM"_s);
    // Her own login DUPRM differs from the computed DUPMA, so it changes nothing: DUPMA and DUPMA1
    // belong to others and 2 is the first free number.
    EXPECT_EQ(Calculer(proprietaire, MCL_3LettresNomEt2LettresPrenom), u"DUPMA2"_s);
    const uint32_t seul = Eleve(u"ZOLA"_s, u"Emile"_s, u"ZOLEM"_s);
    // The only row holding ZOLEM is his own, so no number is added.
    EXPECT_EQ(Calculer(seul, MCL_3LettresNomEt2LettresPrenom), u"ZOLEM"_s);
}

TEST_F(RequetesAuthentifiant, MilleCandidatsPrisLeventEtLaissentLeLogin) {
    Login(u"Base"_s, GConnex_Resp);
    // With "Base" itself, this takes a thousand candidates, up to Base999. The rows are of another
    // kind of people than the pupils whose queries are called below, and they count all the same.
    for (int i = 1; i < 1000; ++i) Login(u"Base"_s + QString::number(i), GConnex_Resp);
    TypeLoginChiffre l = TypeLoginChiffre::Create(u"avant"_s);
    try {
        R().RendreLoginUnique(l, u"Base"_s, GAut_Dizudo, 0);
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Impossible de générer un identifiant unique."_s);
    }
    // The login is written only once a free one has been found, so the failure leaves the old
    // value.
    EXPECT_EQ(Clair(l), u"avant"_s);
    // The thousand rows are Dizudo logins; for a workspace login the same text is free and needs
    // no number.
    R().RendreLoginUnique(l, u"Base"_s, GAut_ENT, 0);
    EXPECT_EQ(Clair(l), u"Base"_s);
}

TEST_F(RequetesAuthentifiant, UnePersonneAbsenteLeveSansRienEcrire) {
    TypeLoginChiffre l = TypeLoginChiffre::Create(u"avant"_s);
    EXPECT_THROW(R().CalculerLogin(l, 999, MCL_Nom, GAut_Dizudo), EExceptionArticleInexistant);
    EXPECT_EQ(Clair(l), u"avant"_s);
    // A missing staff member has an empty name, not an exception.
    QString nom = u"x"_s, prenom = u"y"_s;
    EXPECT_FALSE(Base->RequetesAuthentifiantPersonnel->NomEtPrenom(999, nom, prenom));
    EXPECT_TRUE(nom.isEmpty() && prenom.isEmpty());
}

TEST_F(RequetesAuthentifiant, LoginsDesAutresGensEtRecherches) {
    const uint32_t parent = Login(u"FAMILLE"_s, GConnex_Resp);
    const TypeLoginChiffre famille = TypeLoginChiffre::Create(u"famille"_s);
    // Not 0 at the start, so that the 0 expected below proves the query writes it when it finds
    // nothing.
    uint32_t trouve = 1;
    EXPECT_TRUE(R().LoginDejaUtilise(famille, GAut_Dizudo, 0));
    // The last argument here is the number of a login row to ignore, whereas EstLoginPrisParAutre
    // and EstLoginLibre take the number of a person. Mixing them up would compile, as both are
    // plain integers.
    EXPECT_FALSE(R().LoginDejaUtilise(famille, GAut_Dizudo, parent));
    EXPECT_FALSE(R().LoginDejaUtilise(famille, GAut_ENT, 0));
    // The login exists but no pupil holds it, and this query looks only among its own kind of
    // people.
    EXPECT_FALSE(R().EstLoginPrisParAutre(famille, GAut_Dizudo, 0, trouve));
    EXPECT_EQ(trouve, 0u);

    const uint32_t eleve = Eleve(u"Roy"_s, u"Lou"_s, u"ROYLO"_s);
    const uint32_t autre = Eleve(u"Roy"_s, u"Max"_s);
    const TypeLoginChiffre roy = TypeLoginChiffre::Create(u"roylo"_s);
    EXPECT_TRUE(R().EstLoginPrisParAutre(roy, GAut_Dizudo, 0, trouve));
    EXPECT_EQ(trouve, R().NumeroAuthentifiant(eleve, GAut_Dizudo));
    EXPECT_FALSE(R().EstLoginPrisParAutre(roy, GAut_Dizudo, eleve, trouve));
    // Excluding another pupil does not free the login: only its owner is allowed to keep it.
    EXPECT_TRUE(R().EstLoginPrisParAutre(roy, GAut_Dizudo, autre, trouve));
    EXPECT_TRUE(R().EstLoginLibre(GAut_Dizudo, roy, eleve));
    // Found in the login's own mode: case ignored, accents heeded.
    EXPECT_EQ(R().NumeroPersonneDeLogin(roy, GAut_Dizudo), eleve);
    EXPECT_EQ(R().NumeroPersonneDeLogin(TypeLoginChiffre::Create(u"röylo"_s), GAut_Dizudo), 0u);
    // The same login has an owner among the pupils but none among the parents.
    EXPECT_EQ(Base->RequetesAuthentifiantResponsable->NumeroPersonneDeLogin(roy, GAut_Dizudo), 0u);
    // The pupils share the login of the shared base: no single owner.
    EXPECT_EQ(R().NumeroPersonne(R().NumeroAuthentifiant(Anne, GAut_ENT), GAut_ENT), 0u);
    EXPECT_EQ(R().NumeroAuthentifiant(eleve, GAut_Velmar), 0u);
}

TEST_F(RequetesAuthentifiant, LectureDesAuthentifiants) {
    TypeAuthentifiant a;
    // A missing person raises nothing here: the row comes back with the kind of login asked for,
    // the kind of connection of these queries and an empty login.
    Base->RequetesAuthentifiantResponsable->LireAuthentifiant(a, 999, GAut_CAS);
    EXPECT_EQ(a.GenreAuthentifiant, GAut_CAS);
    EXPECT_EQ(a.GenreConnexion, GConnex_Resp);
    EXPECT_EQ(Clair(a.Login), QString());

    const uint32_t eleve = Eleve(u"Roy"_s, u"Lou"_s, u"ROYLO"_s);
    TypeAuthentifiant r =
        Base->XiAuthentifiant->GetExistant(R().NumeroAuthentifiant(eleve, GAut_Dizudo));
    r.MotDePasse = TypeMotDePasseChiffre::Create(u"secret12"_s);
    r.MasquerMDP = true;
    Base->XiAuthentifiant->Modifier(R().NumeroAuthentifiant(eleve, GAut_Dizudo), r);
    TypeLoginChiffre l;
    TypeMotDePasseChiffre m;
    R().LoginDePersonne(l, eleve);
    EXPECT_EQ(Clair(l), u"ROYLO"_s);
    R().MotDePasseDePersonne(m, eleve);
    EXPECT_EQ(Clair(m), u"secret12"_s);
    EXPECT_TRUE(R().EstMotDePasseMasque(eleve));
    // The masked display is always five stars, whatever the length: the password here has eight
    // characters. MotDePasseDePersonne still gives the real one.
    R().MotDePasseAffiche(m, eleve);
    EXPECT_EQ(Clair(m), u"*****"_s);
}

TEST_F(RequetesAuthentifiant, PersonnelsLiesAUnUtilisateur) {
    TRequetesAuthentifiantPersonnel &p = *Base->RequetesAuthentifiantPersonnel;
    const uint32_t copie = Utilisateur(u"durand"_s, 0);
    const uint32_t lie = Personnel(u"Martin"_s, copie);
    const uint32_t libre = Personnel(u"Petit"_s, 0);
    // The staff member refers to the copy kept in this base, while the login and password are read
    // from the original row in the users table. The changes below must therefore go to the
    // original.
    const uint32_t original = Base->XiCopieUtilisateur->NumeroOriginal(copie);
    TypeUtilisateur u = Utilisateurs->GetExistant(original);
    u.MotDePasse = TypeMotDePasseChiffre::Create(u"motdepasse"_s);
    u.MasquerMDP = false;
    u.Prenom = u"Anne"_s;
    Utilisateurs->Modifier(original, u);

    QString nom, prenom;
    EXPECT_TRUE(p.NomEtPrenom(lie, nom, prenom));
    // The linked user's name wins over Martin, the name in the staff member's own row.
    EXPECT_EQ(nom, u"durand"_s);
    EXPECT_EQ(prenom, u"Anne"_s);
    TypeLoginChiffre l;
    TypeMotDePasseChiffre m;
    p.LoginDePersonne(l, lie);
    EXPECT_EQ(Clair(l), u"durand"_s);
    p.MotDePasseDePersonne(m, lie);
    EXPECT_EQ(Clair(m), u"motdepasse"_s);
    EXPECT_FALSE(p.EstMotDePasseMasque(lie));
    p.MotDePasseAffiche(m, lie);
    // A password that is not masked is displayed as an empty text, not in clear.
    EXPECT_EQ(Clair(m), QString());
    // Without a linked user, the staff member's own name serves as the login.
    p.LoginDePersonne(l, libre);
    EXPECT_EQ(Clair(l), u"Petit"_s);

    // The user's row deleted: the login cannot be read.
    Utilisateurs->Supprimer(TCardinalDynArray{original});
    EXPECT_THROW(p.LoginDePersonne(l, lie), EExceptionArticleInexistant);
    // The name, unlike the login, falls back on the staff member's own row when the user is gone.
    EXPECT_TRUE(p.NomEtPrenom(lie, nom, prenom));
    EXPECT_EQ(nom, u"Martin"_s);

    // Without a users base.
    Gestion->Utilisateurs = nullptr;
    try {
        p.TableUtilisateurs();
        FAIL() << "no exception";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), u"Base utilisateurs non assignée"_s);
    }
    Gestion->Utilisateurs = Utilisateurs.get();
}

TEST_F(RequetesAuthentifiant, MotsDePasseEtLoginsParDefaut) {
    const QString generes =
        TCustomCodage::AlphabetGeneration(tcNum) + TCustomCodage::AlphabetGeneration(tcMin);
    TypeMotDePasseChiffre m = TypeMotDePasseChiffre::Create(u"avant"_s);
    // Three outcomes by kind of login: GAut_IManuel leaves the password as it was, GAut_CAS
    // empties it and GAut_Dizudo generates one.
    R().MotDePasseParDefaut(m, GAut_IManuel);
    EXPECT_EQ(Clair(m), u"avant"_s);
    R().MotDePasseParDefaut(m, GAut_CAS);
    EXPECT_EQ(Clair(m), QString());
    // The draw is random, so it is repeated: a single one could satisfy the rules by chance.
    for (int i = 0; i < 20; ++i) {
        R().MotDePasseParDefaut(m, GAut_Dizudo);
        const QString mdp = Clair(m);
        ASSERT_EQ(mdp.size(), 8);
        EXPECT_TRUE(ToutDans(mdp, generes)) << mdp.toStdString();
        // Eight distinct characters out of eight: none is repeated.
        EXPECT_EQ(QSet<QChar>(mdp.begin(), mdp.end()).size(), 8) << mdp.toStdString();
    }
    // Under the users base's rules: the larger size, every required category.
    const TPtr<TReglesEssai> regles = Creer<TReglesEssai>();
    regles->Taille = 10;
    regles->Options = {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecMelangeMinusculeMajuscule,
                       OGMDP_AvecAuMoinsUnCaractereSpecial};
    Gestion->ReglesMotsDePasse = TPtr<IParametresSaisieMotsDePasse>(regles.get());
    for (int i = 0; i < 20; ++i) {
        // Asked for 6 under a minimum of 10, the generator gives 10; asked for 14 further down, it
        // gives 14.
        R().GenererMotDePasse(m, 6);
        const QString mdp = Clair(m);
        ASSERT_EQ(mdp.size(), 10);
        for (const TypePwdChar c : {tcNum, tcMin, tcMaj, tcSpe}) {
            bool present = false;
            for (const QChar car : mdp)
                present |= TCustomCodage::AlphabetGeneration(c).contains(car);
            EXPECT_TRUE(present) << mdp.toStdString() << " " << int(c);
        }
    }
    R().GenererMotDePasse(m, 14);
    EXPECT_EQ(Clair(m).size(), 14);
    // Takes the rules away again, so that the logins below are computed without them.
    Gestion->ReglesMotsDePasse = TPtr<IParametresSaisieMotsDePasse>();

    TypeLoginChiffre l = TypeLoginChiffre::Create(u"avant"_s);
    // As with passwords, the kind decides: GAut_ImportENT leaves the login alone and GAut_CAS
    // empties it, while the others below compute one.
    R().LoginParDefaut(l, u"Li"_s, u"Wei"_s, GAut_ImportENT, 0);
    EXPECT_EQ(Clair(l), u"avant"_s);
    R().LoginParDefaut(l, u"Li"_s, u"Wei"_s, GAut_Dizudo, 0);
    EXPECT_EQ(Clair(l), u"LIWEI"_s);
    R().LoginParDefaut(l, u"Li"_s, u"Wei"_s, GAut_CAS, 0);
    EXPECT_EQ(Clair(l), QString());
    R().LoginParDefaut(l, u"Lambert"_s, u"Wei"_s, GAut_Velmar, 0);
    EXPECT_EQ(Clair(l), u"LAMBERT"_s);
    // The default workspace login is drawn at random and takes nothing from the name, unlike the
    // one CalculerLogin builds from a name mode.
    R().LoginParDefaut(l, u"Li"_s, u"Wei"_s, GAut_ENT, 0);
    const QString aleatoire = Clair(l);
    EXPECT_EQ(aleatoire.size(), 16);
    EXPECT_TRUE(ToutDans(aleatoire, TCustomCodage::AlphabetGeneration(tcNum) +
                                        TCustomCodage::AlphabetGeneration(tcMaj)));
    // The random mode ignores the name too, and gives five capital letters for this kind of login.
    R().CalculerLogin(l, Anne, MCL_Aleatoire, GAut_Dizudo);
    EXPECT_EQ(Clair(l).size(), 5);
    EXPECT_TRUE(ToutDans(Clair(l), TCustomCodage::AlphabetGeneration(tcMaj)));
}

TEST_F(RequetesAuthentifiant, LaBaseTientLesRequetes) {
    EXPECT_EQ(R().GenreConnexion(), GConnex_Eleves);
    EXPECT_EQ(Base->RequetesAuthentifiantProfesseur->GenresGeres(),
              TypesGenreAuthentifiant::Plein());
    // Not every kind of people handles every kind of login: teachers have them all, these only
    // three.
    EXPECT_EQ(Base->RequetesAuthentifiantMaitreDeStage->GenresGeres(),
              TypesGenreAuthentifiant({GAut_Dizudo, GAut_ENT, GAut_CAS}));
    EXPECT_EQ(Base->RequetesAuthentifiantInspecteur->GenreConnexion(), GConnex_Academie);
    ASSERT_NE(Base->RequetesBrevet, nullptr);
    EXPECT_EQ(Base->RequetesBrevet->ClassName(), u"TRequetesBrevet"_s);
}
