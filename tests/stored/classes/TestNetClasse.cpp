/*
 * Checks how a class record is written, read back from the current and older layouts, and replayed
 * as a command. Stockee builds the stored form and Ancienne copies it into an older layout;
 * FichierAncien turns such records into a file, and AvecContraintes puts a constraints table in it
 * so that the classes' references resolve. The target base reads the file and the tests look
 * classes up by name through DeNom. The target must exist, with its version, before the records
 * are built, because their other identifiers are taken from its tables.
 */
#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/classes/NetClasse.h"

#include "school/classes/Calendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/EtablissementBase.h"

#include "data/verification/ErreursVerification.h"

#include "school/etablissement/MaquetteReleve.h"

#include <gtest/gtest.h>

namespace {

// Returns a class that is not yet in its table: defaults first, then the name, then a constraints
// record created on the spot, so each call adds one constraints record even if the class is never
// created.
TypeClasse Classe(TBaseEcoleEssai &ABase, const QString &ANom) {
    TypeClasse c;
    ABase.XiClasse->ValeursParDefautDe(c);
    c.Nom = ANom;
    c.NumeroContraintes = ABase.CreerContraintesClasse();
    return c;
}

// Translates the numbers of a default class into identifiers with the tables of AB, so the record
// resolves only in a base that knows the same identifiers. AContraintes is already an identifier
// and is copied as it is.
TypeNetClasse Stockee(const TBasesEcole &AB, uint32_t AIdent, TypeOrigineCreationClasse AOrigine,
                      const QString &ANom, uint32_t AContraintes) {
    TBaseEcoleEssai &b = *AB.Base;
    TypeClasse d;
    b.XiClasse->ValeursParDefautDe(d);
    // Fields not assigned below stay zero or empty, among them IdentNiveau, which gives
    // NiveauSelonLeControle its class without a level.
    TypeNetClasse n{};
    n.Ident = AIdent;
    n.OrigineCreation = AOrigine;
    n.Nom = ANom;
    n.IdentEtablissementBase = b.XiEtablissementBase->IdentDeNumero(d.NumeroEtablissementBase);
    n.IdentContraintes = AContraintes;
    n.IdentMaquetteReleve = b.XiMaquetteReleve->IdentDeNumero(d.NumeroMaquetteReleve);
    n.IdentMaquetteBulletinCompetence =
        b.XiBulletin->IdentDeNumero(d.NumeroMaquetteBulletinCompetence);
    return n;
}

template <class TAncien>
TAncien Ancienne(const TBasesEcole &AB, uint32_t AIdent, const QString &ANom, uint32_t AContraintes,
                 const QString &APartenaire) {
    // Goes through the current form so that both older layouts get the same identifiers; the
    // origin keeps the record from being the empty class.
    const TypeNetClasse n = Stockee(AB, AIdent, OCCL_Utilisateur, ANom, AContraintes);
    TAncien a{};
    a.Ident = n.Ident;
    a.OrigineCreation = n.OrigineCreation;
    a.Nom = n.Nom;
    a.IdentEtablissementBase = n.IdentEtablissementBase;
    a.IdentContraintes = n.IdentContraintes;
    a.IdentMaquetteReleve = n.IdentMaquetteReleve;
    a.IdentMaquetteBulletinCompetence = n.IdentMaquetteBulletinCompetence;
    a.IDPartenaire = APartenaire;
    a.CodeCourtItalie = QStringLiteral("court");
    return a;
}

// A file of a class's constraints, read first: the classes name them.
QByteArray AvecContraintes(const QByteArray &ASection, uint32_t &AIdent) {
    // Each call makes a new source base and a new record, and sets AIdent to that record's
    // identifier. Callers run it once with an empty section to learn the identifier, then again
    // around the real file, which works because two new sources give the same identifier.
    TBasesEcole source;
    AIdent = source.Base->XiContraintesClasse->IdentDeNumero(source.Base->CreerContraintesClasse());
    return RemplacerTable(ASection, QStringLiteral("CONTRAINTESCLASSE"),
                          TableDeSection(source.Ecrire(), QStringLiteral("CONTRAINTESCLASSE")));
}

const TypeClasse *DeNom(const TBasesEcole &AB, const QString &ANom) {
    return AB.Base->XiClasse->Get(AB.Base->XiClasse->NumeroClasseDeNom(ANom));
}

} // namespace

// The record's bytes: the six dates and three flags of the orientations in their places.
TEST(NetClasse, OctetsDeLEnregistrement) {
    TypeNetClasse n{};
    n.Ident = 1;
    n.OrigineCreation = OCCL_Vide;
    n.Nom = QStringLiteral("6A");
    n.Positionnement = POS_ObjApprentissage;
    n.IdentNiveau = 2;
    n.Couleur = -1;
    n.DatesSaisieOrientations[5] = 1.5;
    n.PublierSaisieOrientations[2] = true;
    n.idOnde = QStringLiteral("O");
    // Six dates of 8 bytes make 48; index 5 starts at 5 * 8 = 40, so the 1.5 fills bytes 40 to 47
    // and the first five dates stay zero.
    QByteArray dates(48, '\0');
    const double d = 1.5;
    std::memcpy(dates.data() + 40, &d, 8);
    const QByteArray zero8(8, '\0');
    // Built by hand in stored order, not from the structure. Literals with a zero byte carry an
    // explicit length, since a C string would stop at the first zero; the colour -1 appears as
    // 0xFFFFFFFF and the third of the three flags as the last byte of 00 00 01.
    const QByteArray attendu =
        OctetsU32(1) + QByteArray(1, '\x01') + OctetsChaine(QStringLiteral("6A")) + OctetsU32(0) +
        QByteArray("\x00\x02", 2) + OctetsU32(2) + QByteArray(2, '\0') + OctetsU32(0) +
        OctetsU32(0) + OctetsChaine({}) + OctetsU32(0) + OctetsU32(0) + OctetsChaine({}) +
        OctetsU32(0) + OctetsU32(0) + OctetsU32(0) + OctetsU32(0xFFFFFFFF) + dates +
        QByteArray("\x00\x00\x01", 3) + QByteArray(1, '\0') + zero8 + QByteArray(1, '\0') + zero8 +
        OctetsU32(0) + OctetsChaine({}) + OctetsU32(0) + OctetsU32(0) + OctetsChaine({}) +
        OctetsChaine(QStringLiteral("O"));
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(), attendu.toHex().toStdString());
}

// Every stored field: the calendar, the level, the room and the constraints come back
// translated, the class visible and not in the selection.
TEST(NetClasse, AllerRetour) {
    TBasesEcole b;
    TypeClasse c = Classe(*b.Base, QStringLiteral("6A 😀"));
    c.NumeroCalendrierPreferentiel = b.Base->XiCalendrier->Creer(
        TypeCalendrier{0, QStringLiteral("Trimestres"), Trimestriel, 1});
    c.GenreNotation = TypeGenreNotation::Semestrielle;
    c.Positionnement = POS_Echelle;
    c.NumeroNiveau = b.Base->XiNiveau->NumeroNiveau3EME();
    c.BulletinPersonnalise = true;
    c.Infos = QStringLiteral("infos");
    c.Effectif = 28;
    c.NomDivisionGEP = QStringLiteral("6A-GEP");
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = QStringLiteral("S1");
    salle.NumeroSite = 0;
    // The room, like the calendar above, is created first because the class holds its number,
    // which the read must map to a number of the target base.
    c.NumeroSallePreferentielle = b.Base->XiSalle->Creer(salle);
    c.Couleur = 0x123456;
    c.DatesSaisieOrientations[1] = 45000.25;
    c.PublierSaisieOrientations[0] = true;
    c.PublierBrevet = true;
    c.DatePublierBrevet = 45001;
    c.DatePublierCompetence = 45002;
    c.SuffixePourGroupe = QStringLiteral("_g");
    c.CodeLongItalie = QStringLiteral("long");
    c.idOnde = QStringLiteral("ONDE-1");
    b.Base->XiClasse->Creer(c);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()), QString());
    ASSERT_NE(DeNom(cible, QStringLiteral("6A 😀")), nullptr);
    EXPECT_TRUE(DeNom(cible, QStringLiteral("6A 😀"))->Visible);
    EXPECT_NE(cible.Base->XiClasse->NumeroClasseVide(), 0u);
}

// The check flag: a class replayed through a command that checks needs its level, unless it
// is the empty class; reading the data section never asks it; writing a class without a level
// reports it, the empty class apart.
TEST(NetClasse, NiveauSelonLeControle) {
    // A bare base: no empty class yet, so the replayed one may be made.
    TBasesEcole b(false);
    TNetXi &net = *b.Net->Table(QStringLiteral("CLASSE"));
    struct Cas {
        TypeOrigineCreationClasse origine;
        bool controle, erreur;
    };
    // The level is missing in all three records. Only a user's class replayed with the check must
    // give an error; the empty class with the check and the user's class without it pass.
    const Cas cas[] = {
        {OCCL_Vide, true, false}, {OCCL_Utilisateur, true, true}, {OCCL_Utilisateur, false, false}};
    // Incremented before use, so the cases get 901, 902 and 903 and the names C901 to C903, and
    // none collides with a record replayed before it.
    uint32_t ident = 900;
    for (const Cas &c : cas) {
        SCOPED_TRACE(int(c.origine) * 10 + int(c.controle));
        ++ident;
        const TypeNetClasse n =
            Stockee(b, ident, c.origine, QStringLiteral("C%1").arg(ident),
                    b.Base->XiContraintesClasse->IdentDeNumero(b.Base->CreerContraintesClasse()));
        const QString erreurs =
            TexteErreur(net.AppliquerCommande(0, n.Ident, OctetsEnregistrement(n), c.controle));
        EXPECT_EQ(erreurs.isEmpty(), !c.erreur) << erreurs.toStdString();
    }

    TBasesEcole sansNiveau;
    sansNiveau.Base->XiClasse->Creer(Classe(*sansNiveau.Base, QStringLiteral("5B")));
    QString erreurs;
    sansNiveau.Ecrire(&erreurs);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("CLASSE"))) << erreurs.toStdString();
    TBasesEcole seuleVide;
    // erreurs still holds the previous report here, so an empty result also shows that Ecrire
    // replaces the text and does not append to it.
    seuleVide.Ecrire(&erreurs);
    EXPECT_EQ(erreurs.toStdString(), "");
}

// Files of 26.3 and 24: the partner identifier of a class recorded only where the action is
// (25-26); the room of 24 unknown; positioned by average, the short code dropped.
TEST(NetClasse, AnciennesFormesEtIdentifiantsPartenaires) {
    {
        TBasesEcole cible(false, {26, 3, 0, 0}, PKV_TAV, 1);
        uint32_t contraintes = 0;
        // Run for the identifier alone: the record built below needs it before its file exists.
        AvecContraintes({}, contraintes);
        const QByteArray fichier = AvecContraintes(
            FichierAncien<TypeNetClasseAvant27>(
                QStringLiteral("CLASSE"),
                {Ancienne<TypeNetClasseAvant27>(cible, 5, QStringLiteral("4C"), contraintes,
                                                QStringLiteral("ID-4C"))}),
            contraintes);
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TypeClasse *c = DeNom(cible, QStringLiteral("4C"));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Positionnement, POS_Moyenne);
        EXPECT_TRUE(c->Visible);
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        EXPECT_EQ(ids.Sources, QStringList{QStringLiteral("ITALIE")});
        ASSERT_EQ(ids.Identifiants.size(), 1);
        EXPECT_EQ(ids.Identifiants[0].Valeur, QStringLiteral("ID-4C"));
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Classe);
        // The identifier row must name the number the class received in the target, not its stored
        // identifier 5.
        EXPECT_EQ(ids.Identifiants[0].Ressource, cible.Base->XiClasse->NumeroClasseDeNom(u"4C"_qs));
    }
    TBasesEcole cible(false, {24, 0, 0, 0}, PKV_TAV, 1);
    uint32_t contraintes = 0;
    AvecContraintes({}, contraintes);
    const QByteArray fichier = AvecContraintes(
        FichierAncien<TypeNetClasseAvant26>(
            QStringLiteral("CLASSE"), {Ancienne<TypeNetClasseAvant26>(
                                          cible, 5, QStringLiteral("4C"), contraintes, u"ID"_qs)}),
        contraintes);
    EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
    ASSERT_NE(DeNom(cible, QStringLiteral("4C")), nullptr);
    EXPECT_EQ(DeNom(cible, QStringLiteral("4C"))->NumeroSallePreferentielle, 0u);
    EXPECT_TRUE(TIdentifiantsPartenairesLus(*cible.Base).Identifiants.isEmpty());
}

// Below {2017, 0, 1, 1} the classes are positioned again after the table: on a scale when
// every service is without marks, by average without services; a file of {2017, 0, 1, 1} keeps
// what it stored.
TEST(NetClasse, PositionnementAvant2017) {
    // Results leave by reference because ASSERT_EQ ends its function with a plain return, which
    // only compiles in one returning void. A failed assertion therefore leaves the caller's
    // variables as they were.
    const auto lire = [](const TypeVersion &AVersion, bool &AEchelleSansService,
                         TypePositionnement &AAvecService) {
        TBasesEcole cible(false, AVersion);
        uint32_t contraintes = 0;
        AvecContraintes({}, contraintes);
        // Stored on a scale and given no service, so the older version must turn it to average and
        // the newer must keep the scale.
        TypeNetClasse sans = Stockee(cible, 7, OCCL_Utilisateur, QStringLiteral("A"), contraintes);
        sans.Positionnement = POS_Echelle;
        // Its positioning stays at the zero value of Stockee, which the newer version must read
        // back as POS_Moyenne.
        TypeNetClasse avec = Stockee(cible, 8, OCCL_Utilisateur, QStringLiteral("B"), contraintes);
        const QByteArray fichier = AvecContraintes(
            FichierAncien<TypeNetClasse>(QStringLiteral("CLASSE"), {sans, avec}), contraintes);
        // A service without marks of the second class (its number once read), its own father;
        // services have no stored form yet.
        TypeService s;
        cible.Base->XiService->ValeursParDefautDe(s);
        s.Ident = 4000;
        s.IdentServicePere = 4000;
        s.GenreService = GS_Matiere;
        // Set before the class exists: the two records are read in file order into an empty table
        // and get the numbers 1 and 2, so 2 is class B. The assertion after the read guards this,
        // since otherwise the service would belong to another class.
        s.NumeroClasse = 2;
        s.SansNotes = true;
        cible.Base->XiService->CreerArticle(&s);
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        ASSERT_EQ(cible.Base->XiClasse->NumeroClasseDeNom(u"B"_qs), 2u);
        AEchelleSansService = DeNom(cible, u"A"_qs)->Positionnement == POS_Echelle;
        AAvecService = DeNom(cible, u"B"_qs)->Positionnement;
    };
    bool echelle = false;
    TypePositionnement avec = POS_Moyenne;
    lire({2017, 0, 0, 5}, echelle, avec);
    EXPECT_FALSE(echelle);
    EXPECT_EQ(avec, POS_Echelle);
    // The version {2017, 0, 0, 5} above falls short at the third part, 0 against 1; this one
    // equals the bound and so is not repositioned.
    lire({2017, 0, 1, 1}, echelle, avec);
    EXPECT_TRUE(echelle);
    EXPECT_EQ(avec, POS_Moyenne);
}

// The empty class: made in a bare base with its constraints, found again by origin the
// second time, nothing made when only checking; a user's class of empty name takes the role.
TEST(NetClasse, ClasseVide) {
    TBasesEcole b(false);
    TXiClasse &t = *b.Base->XiClasse;
    b.Base->TraiterArticlesInitiaux(TXiClasse::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    b.Base->TraiterArticlesInitiaux(TXiClasse::ClassType(), false);
    ASSERT_EQ(t.NombreArticles(), 1);
    ASSERT_NE(t.NumeroClasseVide(), 0u);
    EXPECT_EQ(t.GetArticleExistant(t.NumeroClasseVide())->OrigineCreation, OCCL_Vide);
    EXPECT_NE(t.GetArticleExistant(t.NumeroClasseVide())->NumeroContraintes, 0u);
    b.Base->TraiterArticlesInitiaux(TXiClasse::ClassType(), false);
    EXPECT_EQ(t.NombreArticles(), 1);

    TBasesEcole u(false);
    // The defaults of a class carry numbers from the releve and bulletin tables, so their initial
    // records, and those of the constraints, are made before the class.
    u.Base->TraiterArticlesInitiaux(TXiContraintesClasse::ClassType(), false);
    u.Base->TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), false);
    u.Base->TraiterArticlesInitiaux(TXiBulletin::ClassType(), false);
    const uint32_t n = u.Base->XiClasse->Creer(Classe(*u.Base, QString()));
    u.Base->TraiterArticlesInitiaux(TXiClasse::ClassType(), false);
    EXPECT_EQ(u.Base->XiClasse->NombreArticles(), 1);
    EXPECT_EQ(u.Base->XiClasse->NumeroClasseVide(), n);
    EXPECT_EQ(u.Base->XiClasse->GetArticleExistant(n)->OrigineCreation, OCCL_Vide);
}

// A damaged class record is refused under the table's tag; the other tables read whole.
TEST(NetClasse, UnArticleEndommage) {
    TBasesEcole b;
    b.Base->XiClasse->Creer(Classe(*b.Base, QStringLiteral("3A")));
    b.Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Cal"), Trimestriel, 1});
    // The damage is done to the written bytes, so b itself stays whole and serves below as the
    // reference for the number of constraints.
    const QByteArray section = Endommager<TypeNetClasse>(b.Ecrire(), QStringLiteral("CLASSE"), 1);
    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("CLASSE"))) << erreurs.toStdString();
    EXPECT_EQ(cible.Base->XiCalendrier->NombreArticles(), 1);
    EXPECT_EQ(cible.Base->XiContraintesClasse->NombreArticles(),
              b.Base->XiContraintesClasse->NombreArticles());
}
