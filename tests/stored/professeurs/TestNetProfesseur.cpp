#include "stored/IdentifiantsPartenairesLus.h"
#include "stored/NetBaseEcoleEssai.h"

#include "stored/professeurs/NetProfesseur.h"

#include "school/HorlogeEssai.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/eleves/Authentifiant.h"
#include "school/occupation/RelationRessourceJourDemiPension.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/personnels/Statut.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfNiveau.h"

#include "data/net/NetTable.h"

#include "core/dates/Calendrier.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A teacher of the source base with every stored field set; its logins have no stored form
// yet, so the base a file is read into makes the same ones (PreparerCible).
TypeProfesseur ProfesseurComplet(TBaseEcoleEssai &ABase, const QString &ANom) {
    TypeProfesseur p = ABase.NouveauProfesseur(ANom, QStringLiteral("Hélène"));
    p.AbreviationNom = QStringLiteral("HEL");
    p.Infos = QStringLiteral("infos 😀");
    p.NombreDOccurences = 2;
    p.NumeroIndividu = QStringLiteral("IND-7");
    p.QuotiteAnnuelle.Valeur = 18.5;
    p.QuotiteService.Valeur = 0.75;
    p.QuotiteServiceRendu.Valeur = 0.25;
    p.MaxHeuresServices.Valeur = 0.5;
    p.RemplacantPotentiel = true;
    p.NombreHeuresP1 = 9;
    p.DateNaissance = 30000;
    p.Diplome = QStringLiteral("Agrégation");
    p.Commentaire = QStringLiteral("commentaire");
    p.NumeroInsee = QStringLiteral("1800175");
    p.DateEntreeEchelon = 44000;
    p.NoteInspection = 17.5;
    p.NomJeuneFille = QStringLiteral("Durand");
    p.EchelonGrade = 6;
    p.Support = Secondaire;
    p.DateGrade = 44100;
    p.DateAffectation = 44200;
    p.DateInspection = 44300;
    p.NumeroGeneration = 3;
    p.ConsultationCDTAutorisee = true;
    p.DateDebutConsultationCDT = 45000;
    p.DateFinConsultationCDT = 45100;
    p.CodeProfesseur = QStringLiteral("P12");
    p.DateDerniereTentativeAuthentification = 45050.5;
    for (size_t i = 0; i < p.TentativeConnexionCompteAvecEchec.size(); ++i)
        p.TentativeConnexionCompteAvecEchec[i] = uint16_t(i + 1);
    p.DestinataireInfosGenerales = true;
    p.DestinataireInfosParent = true;
    p.IDDivera = QStringLiteral("DIV-1");
    p.CommunicationAutorisation = TypeCanauxCommunication{CC_Responsable, CC_Eleve};
    p.EstMembreDuCA = true;
    p.GuidVieEtab = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    return p;
}

void PreparerCible(TBasesEcole &ACible) {
    ACible.Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Hélène"));
    // The constraints are stored: the file brings them.
    ACible.Base->XiContraintesProfesseur->Vider();
}

bool EnClair(const QByteArray &ATable, const QString &ATexte) {
    return ATable.contains(ATexte.toUtf8());
}

template <class TNet> TNet Ancien(const TBasesEcole &ACible, uint32_t AIdent, const QString &ANom) {
    TBaseEcoleEssai &b = *ACible.Base;
    // The logins and constraints have no stored form yet: the base holds them already.
    const TypeProfesseur propres = b.NouveauProfesseur(ANom, QString());
    TNet n{};
    n.Ident = AIdent;
    n.Nom = ANom;
    n.NombreDOccurences = 1;
    n.IdentStatut = b.XiStatut->IdentDeNumero(propres.NumeroStatut);
    n.IdentAutorisation = b.XiAutorisationProfesseur->IdentDeNumero(propres.NumeroAutorisation);
    n.IdentContraintes = b.XiContraintesProfesseur->IdentDeNumero(propres.NumeroContraintes);
    n.IdentAuthentifiant = b.XiAuthentifiant->IdentDeNumero(propres.NumeroAuthentifiant);
    n.IdentAuthentifiantENT = b.XiAuthentifiant->IdentDeNumero(propres.NumeroAuthentifiantENT);
    n.IdentAuthentifiantVelmar =
        b.XiAuthentifiant->IdentDeNumero(propres.NumeroAuthentifiantVelmar);
    return n;
}

const TypeProfesseur *DeNom(const TBasesEcole &AB, const QString &ANom) {
    const TypeListeCardinal n = AB.Base->XiProfesseur->NumerosDeNomEtPrenom(ANom, QString());
    return n.Count() ? AB.Base->XiProfesseur->GetArticleExistant(n[0]) : nullptr;
}

} // namespace

// The current record's bytes, field by field in the file's order: u32 little-endian, strings
// as their UTF-8 count and bytes, durations and dates 8-byte doubles, enumerations, booleans
// and the 1-byte channel set one byte each, the eleven login counters 2 bytes each.
TEST(NetProfesseur, OctetsDeLEnregistrement) {
    TypeNetProfesseur n{};
    QByteArray attendu;
    uint32_t compteur = 0;
    auto u32 = [&](uint32_t &AChamp) {
        AChamp = ++compteur;
        attendu += OctetsU32(compteur);
    };
    auto chaine = [&](QString &AChamp) {
        AChamp = QStringLiteral("s%1é").arg(++compteur);
        attendu += OctetsChaine(AChamp);
    };
    auto reel = [&](double &AChamp) {
        AChamp = ++compteur + 0.5;
        attendu += QByteArray(reinterpret_cast<const char *>(&AChamp), 8);
    };
    auto duree = [&](TypeDuree &AChamp) { reel(AChamp.Valeur); };
    auto octet = [&](auto &AChamp, uint8_t AValeur) {
        std::memcpy(&AChamp, &AValeur, 1);
        attendu += QByteArray(1, char(AValeur));
    };
    u32(n.Ident);
    octet(n.OrigineCreation, OCPr_Pre_NonDesigne);
    chaine(n.Nom);
    chaine(n.Prenom);
    chaine(n.AbreviationNom);
    chaine(n.Infos);
    u32(n.NombreDOccurences);
    u32(n.IdentCivilite);
    u32(n.IdentDiscipline);
    chaine(n.NumeroIndividu);
    duree(n.QuotiteAnnuelle);
    duree(n.QuotiteService);
    duree(n.QuotiteServiceRendu);
    duree(n.MaxHeuresServices);
    u32(n.IdentStatut);
    u32(n.IdentSallePreferentielle);
    octet(n.RemplacantPotentiel, 1);
    u32(n.NombreHeuresP1);
    reel(n.DateNaissance);
    u32(n.IdentVilleNaissance);
    chaine(n.Diplome);
    chaine(n.Commentaire);
    chaine(n.NumeroInsee);
    reel(n.DateEntreeEchelon);
    reel(n.NoteInspection);
    for (uint32_t *c :
         {&n.IdentInspecteur, &n.IdentMatierePref, &n.IdentAutorisation, &n.IdentContraintes,
          &n.IdentCoordonnees, &n.IdentO365, &n.IdentAuthentifiant, &n.IdentAuthentifiantENT,
          &n.IdentAuthentifiantVelmar, &n.IdentAuthentifiantCAS, &n.IdentAuthentifiantIManuel,
          &n.IdentAuthentifiantImportENT})
        u32(*c);
    chaine(n.NomJeuneFille);
    for (uint32_t *c :
         {&n.IdentGrade, &n.EchelonGrade, &n.IdentModaliteAffectation, &n.IdentModaliteService,
          &n.IdentFonctionProf, &n.IdentNatureSupport, &n.IdentDisciplineRecrut})
        u32(*c);
    octet(n.Support, Gele);
    reel(n.DateGrade);
    reel(n.DateAffectation);
    reel(n.DateInspection);
    u32(n.NumeroGeneration);
    octet(n.ConsultationCDTAutorisee, 1);
    reel(n.DateDebutConsultationCDT);
    reel(n.DateFinConsultationCDT);
    chaine(n.CodeProfesseur);
    reel(n.DateDerniereTentativeAuthentification);
    for (uint16_t &c : n.TentativeConnexionCompteAvecEchec) {
        c = uint16_t(0x0100 + ++compteur);
        attendu += QByteArray(reinterpret_cast<const char *>(&c), 2);
    }
    octet(n.DestinataireInfosGenerales, 1);
    octet(n.DestinataireInfosParent, 0);
    u32(n.IdentFichierExternePhoto);
    chaine(n.IDDivera);
    n.CommunicationAutorisation = TypeCanauxCommunication{CC_Eleve};
    attendu += QByteArray(1, '\x02');
    octet(n.EstMembreDuCA, 1);
    chaine(n.GuidVieEtab);
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(), attendu.toHex().toStdString());
}

// Written from 2017 in the current layout, encrypted: the name nowhere in the clear; read
// back field by field.
TEST(NetProfesseur, AllerRetourChiffre) {
    TBasesEcole b;
    const uint32_t matiere = [&] {
        TypeMatiere m;
        b.Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = QStringLiteral("MA");
        m.Libelle = QStringLiteral("Maths");
        return b.Base->XiMatiere->Creer(m);
    }();
    TypeProfesseur p = ProfesseurComplet(*b.Base, QStringLiteral("Martin"));
    p.NumeroMatierePref = matiere;
    p.NumeroSallePreferentielle = b.Base->XiSalle->NumeroSalleVide();
    b.Base->XiProfesseur->Creer(p);
    EXPECT_EQ(VerifierAllerRetour(b, PreparerCible), QString());
    EXPECT_FALSE(EnClair(TableDeSection(b.Ecrire(), QStringLiteral("PROFESSEUR")),
                         QStringLiteral("Agrégation")));
}

// Encrypted from 27 exactly, whatever the layout.
TEST(NetProfesseur, ChiffreA27) {
    const struct {
        TypeVersion version;
        bool chiffre;
    } cas[] = {{{26, 9, 9, 9}, false}, {{27}, true}, {{2017, 0, 2, 4}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version);
        TNetXi *t = b.Net->Table(QStringLiteral("PROFESSEUR"));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->EstChiffre(), c.chiffre) << c.version.EnChaine().toStdString();
    }
}

// A preferred subject of 0, or one the file lacks, reads as the empty subject without an
// error; the board membership and the school-life identifier of a file of 27 are the
// defaults.
TEST(NetProfesseur, MatierePrefereeEtFormeAvant2017) {
    TBasesEcole cible(false, {27, 0, 0, 0});
    cible.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
    TypeNetProfesseurAvant2017 a = Ancien<TypeNetProfesseurAvant2017>(cible, 50, u"Absente"_qs);
    a.IdentMatierePref = 999;
    a.IDKiosque = QStringLiteral("K");
    TypeNetProfesseurAvant2017 z = Ancien<TypeNetProfesseurAvant2017>(cible, 51, u"Zéro"_qs);
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetProfesseurAvant2017>(
                      cible, QStringLiteral("PROFESSEUR"), {a, z}))
                  .toStdString(),
              "");
    for (const QString &nom : {u"Absente"_qs, u"Zéro"_qs}) {
        const TypeProfesseur *p = DeNom(cible, nom);
        ASSERT_NE(p, nullptr) << nom.toStdString();
        EXPECT_EQ(p->NumeroMatierePref, cible.Base->XiMatiere->NumeroMatiereVide());
        EXPECT_FALSE(p->EstMembreDuCA);
        EXPECT_TRUE(p->GuidVieEtab.isEmpty());
    }
}

// A file of 25: the consultation runs from today, kept within the school year, to its last
// day; without consultation the dates keep their defaults. The partner identifier goes to
// the action (kind 8); at 24 there is no action.
TEST(NetProfesseur, FormeAvant26) {
    const double premiere = TMethodesCalendrier::EncoderDate(2021, 9, 1);
    const double derniere = TMethodesCalendrier::EncoderDate(2022, 7, 1);
    const struct {
        double aujourdhui, debut;
    } cas[] = {{TMethodesCalendrier::EncoderDate(2021, 11, 10) + 0.75,
                TMethodesCalendrier::EncoderDate(2021, 11, 10)},
               {premiere - 30, premiere},
               {derniere + 30, derniere}};
    for (const auto &c : cas) {
        THorlogeEssai horloge(c.aujourdhui);
        TBasesEcole cible(false, {25, 0, 0, 0}, PKV_TAV, 8);
        // The file's subjects are read before its teachers: the empty subject is there.
        cible.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
        cible.Base->ParametresAnnee->SetPremiereDate(premiere);
        cible.Base->ParametresAnnee->SetDerniereDate(derniere);
        auto oui = Ancien<TypeNetProfesseurAvant2600>(cible, 60, u"Oui"_qs);
        oui.ConsultationCDTAutorisee = true;
        oui.IDPartenaire = QStringLiteral("P-60");
        auto non = Ancien<TypeNetProfesseurAvant2600>(cible, 61, u"Non"_qs);
        EXPECT_EQ(cible
                      .Lire(FichierAncien<TypeNetProfesseurAvant2600>(QStringLiteral("PROFESSEUR"),
                                                                      {oui, non}))
                      .toStdString(),
                  "");
        const TypeProfesseur *p = DeNom(cible, u"Oui"_qs);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->DateDebutConsultationCDT, c.debut);
        EXPECT_EQ(p->DateFinConsultationCDT, derniere);
        const TypeProfesseur *q = DeNom(cible, u"Non"_qs);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->DateDebutConsultationCDT, 0);
        const TIdentifiantsPartenairesLus ids(*cible.Base);
        ASSERT_EQ(ids.Identifiants.size(), 1);
        EXPECT_EQ(ids.Identifiants[0].Genre, RP_Professeur);
        EXPECT_EQ(ids.Identifiants[0].Valeur, QStringLiteral("P-60"));
    }
    TBasesEcole cible(false, {24, 0, 0, 0}, PKV_TAV, 8);
    cible.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
    auto a = Ancien<TypeNetProfesseurAvant2600>(cible, 60, u"Oui"_qs);
    a.IDPartenaire = QStringLiteral("P-60");
    EXPECT_EQ(
        cible.Lire(FichierAncien<TypeNetProfesseurAvant2600>(QStringLiteral("PROFESSEUR"), {a}))
            .toStdString(),
        "");
    const TIdentifiantsPartenairesLus ids(*cible.Base);
    EXPECT_TRUE(ids.Identifiants.isEmpty());
}

// The two reserved teachers of a base read without them: made once through the teacher
// service; only checking makes nothing and leaves the numbers 0; a user's teacher named like
// the undesignated one is given its origin, not doubled.
TEST(NetProfesseur, ProfesseursReserves) {
    {
        TBasesEcole b(false);
        TXiProfesseur &t = *b.Base->XiProfesseur;
        b.Base->TraiterArticlesInitiaux(TXiProfesseur::ClassType(), true);
        EXPECT_EQ(t.NombreArticles(), 0);
        EXPECT_EQ(t.NumeroProfesseurVide(), 0u);
        EXPECT_EQ(t.NumeroProfesseurNonDesigne(), 0u);
        EXPECT_EQ(b.Lire({}), QString());
        ASSERT_EQ(t.NombreArticles(), 2);
        EXPECT_EQ(t.GetArticleExistant(t.NumeroProfesseurVide())->OrigineCreation, OCPr_Vide);
        const TypeProfesseur *nd = t.GetArticleExistant(t.NumeroProfesseurNonDesigne());
        EXPECT_EQ(nd->OrigineCreation, OCPr_Pre_NonDesigne);
        EXPECT_EQ(nd->Nom, QStringLiteral("- Non encore désigné -"));
        EXPECT_EQ(nd->NombreDOccurences, 300);
        b.Base->TraiterArticlesInitiaux(nullptr, false);
        EXPECT_EQ(t.NombreArticles(), 2);
    }
    TBasesEcole b(false);
    TXiProfesseur &t = *b.Base->XiProfesseur;
    b.Base->TraiterArticlesInitiaux(TXiMatiere::ClassType(), false);
    TypeProfesseur u = b.Base->NouveauProfesseur(TXiProfesseur::NomProfesseurNonDesigne(), {});
    const uint32_t utilisateur = t.Creer(u);
    TypeProfesseur v = b.Base->NouveauProfesseur(QString(), QString());
    const uint32_t vide = t.Creer(v);
    TypeRelationProfNiveau niveau{};
    niveau.NumeroProf = vide;
    b.Base->TraiterArticlesInitiaux(TXiNiveau::ClassType(), false);
    niveau.NumeroNiveau = b.Base->XiNiveau->TousLesNumeros().value(0);
    b.Base->XiRelationProfNiveau->Creer(niveau);
    b.Base->TraiterArticlesInitiaux(nullptr, false);
    EXPECT_EQ(t.NombreArticles(), 2);
    EXPECT_EQ(t.NumeroProfesseurNonDesigne(), utilisateur);
    EXPECT_EQ(t.GetArticleExistant(utilisateur)->OrigineCreation, OCPr_Pre_NonDesigne);
    EXPECT_EQ(t.NumeroProfesseurVide(), vide);
    EXPECT_EQ(t.GetArticleExistant(vide)->OrigineCreation, OCPr_Vide);
    EXPECT_TRUE(b.Base->XiRelationProfNiveau->RelationsDeProfesseur(vide).isEmpty());
}

// Without the teacher service a base cannot make its reserved teachers: the reading says so
// under the table.
TEST(NetProfesseur, SansServiceDeCreation) {
    TBasesEcole b(false);
    b.Base->DictionnaireExtensions().SupprimerExtension(ICreationProfesseur::IID);
    const QString erreurs =
        b.Lire(FichierAncien<TypeNetProfesseur>(QStringLiteral("PROFESSEUR"), {}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral(
        "Articles initiaux PROFESSEUR : Lecture via DLL ayant besoinde créer des profs")))
        << erreurs.toStdString();
}

// A damaged teacher element (an enciphered block of 15 bytes, a block longer than the
// element) is reported under its tag; the other tables read whole.
TEST(NetProfesseur, ElementEndommage) {
    TBasesEcole b;
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = QStringLiteral("B12");
    salle.NumeroSite = 0;
    b.Base->XiSalle->Creer(salle);
    const QByteArray section = b.Ecrire();
    const QByteArray entete = OctetsU32(9) + OctetsU32(1) + QByteArray("ArTi", 4);
    // The block that does not decipher is named by the reader; the stream cut short by the
    // reading of the element, which names it.
    const struct {
        QByteArray table;
        QString message;
    } cas[] = {{entete + OctetsU32(15) + QByteArray(15, 'x'),
                QStringLiteral("PROFESSEUR - Article chiffré illisible")},
               {entete + OctetsU32(4000) + QByteArray(16, 'x'),
                QStringLiteral("PROFESSEUR : Erreur de lecture du flux")}};
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        const QString erreurs =
            cible.Lire(RemplacerTable(section, QStringLiteral("PROFESSEUR"), c.table));
        EXPECT_TRUE(erreurs.contains(c.message)) << erreurs.toStdString();
        EXPECT_NE(cible.Base->XiSalle->NumeroSalleDeNom(QStringLiteral("B12")), 0u);
        EXPECT_EQ(cible.Base->XiMatiere->NombreArticles(), b.Base->XiMatiere->NombreArticles());
    }
}
