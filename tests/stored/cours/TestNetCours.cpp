#include "stored/NetBaseEcoleEssai.h"

#include "stored/cours/NetCours.h"
#include "stored/cours/NetCoursPrevisionnel.h"

#include "school/classes/Calendrier.h"
#include "school/classes/Niveau.h"
#include "school/cours/Cours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/RelationCours.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {

// A course of the table's defaults with every stored field set apart from them.
TypeCours Cours(TBaseEcoleEssai &ABase, TypeParenteCours AParente, uint32_t AIdentifiant) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.IdentificateurBaseTav = 11;
    c.IdentTav = 12;
    c.StatutCours = EnseignementRemplacement;
    c.ChoixSemaine = TypeChoixSemaine{S2};
    c.DomaineCours = TypeDomaine(uint64_t(0x0000000000000FF0));
    c.DomainePotentiel = TypeDomaine(uint64_t(0x00000000000FFFF0));
    c.DomaineAppel = TypeDomaine(uint64_t(0x0000000000000030));
    c.DomaineAppelSaisieProprietaire = TypeDomaine(uint64_t(0x4000000000000002));
    c.Place = 7;
    c.Duree = 2;
    c.Etat = Pose;
    c.Periode = TypeGenrePeriode::SemaineB;
    c.RaisonEchec = PasDePlace;
    c.ModeRepartition = TypeModeRepartition::Alterne;
    c.ModeRepartitionReel = TypeModeRepartition::SimpleQ;
    c.Parente = AParente;
    c.IdentifiantCours = AIdentifiant;
    c.ModaliteDElection = Facultative;
    c.AvecInterClasse = true;
    c.Fractionnable = true;
    c.CoursFilsVolatiles = true;
    c.StatusExportationDorvane = SDv_NonExporte;
    c.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
    c.CoEnseignement = true;
    c.PersonnaliseForce = true;
    c.ImpressionMonoBloc = TypeImpsMonoBloc{TISC_Groupes, TISC_Parties};
    c.ImpressionSeancesProfs = TISP_Groupes;
    c.VerrouSouple = true;
    c.EstPermanence = true;
    c.PlaceMiseEnAttente = 40;
    c.DernierePlaceConnue = 41;
    return c;
}

// A father and its children through the course relations, as the course service links them.
struct TFamille {
    uint32_t Pere = 0;
    QList<uint32_t> Fils;
};
TFamille CreerFamille(TBaseEcoleEssai &ABase, int ANombreFils, uint32_t AIdentifiant) {
    TFamille f;
    f.Pere = ABase.XiCours->Creer(Cours(ABase, CoursPere, AIdentifiant));
    for (int i = 0; i < ANombreFils; ++i) {
        const uint32_t n = ABase.XiCours->Creer(Cours(ABase, CoursFils, AIdentifiant));
        ABase.XiRelationCours->Creer(TypeRelationCours{0, f.Pere, n});
        TypeCours c = *ABase.XiCours->GetArticleExistant(n);
        c.NumeroCoursPere = f.Pere;
        ABase.XiCours->Modifier(n, c);
        f.Fils.append(n);
    }
    return f;
}

TypeNetCoursAvant26_0_0 Avant26(uint32_t AIdent, uint8_t AStatut, TypeParenteCours AParente,
                                TypeEtatCours AEtat, const TBasesEcole &AB) {
    TypeNetCoursAvant26_0_0 c{};
    c.Ident = AIdent;
    c.StatutCours = TypeStatutCoursAvant26_0_0(AStatut);
    c.Place = 9;
    c.Duree = 1;
    c.Etat = AEtat;
    c.Parente = AParente;
    c.IdentifiantCours = AIdent + 100;
    c.IdentMatiere = 0;
    c.IdentPonderation =
        AB.Base->XiPonderation->IdentDeNumero(AB.Base->XiPonderation->NumeroPonderationReservee());
    c.IdentAlternance = AB.Base->XiAlternance->IdentDeNumero(
        AB.Base->XiAlternance->NumeroAlternancePredefinie(OCA_Vide));
    c.IdentModalite = AB.Base->XiModalite->IdentDeNumero(AB.Base->XiModalite->NumeroModaliteCG());
    c.VerrouJaune = true;
    return c;
}

// The old layouts name the empty subject, a modality and a weighting of a file: the tables
// of a new base stored first, under the identifiers Avant26 takes from such a base.
QByteArray AvecMatiereVide(const QByteArray &ACours, uint32_t &AIdentMatiere) {
    TBasesEcole source;
    AIdentMatiere =
        source.Base->XiMatiere->IdentDeNumero(source.Base->XiMatiere->NumeroMatiereVide());
    const QByteArray section = source.Ecrire();
    QByteArray r = ACours;
    for (const QString &tag : {u"MATIERE"_qs, u"MODALITE"_qs, u"PONDERATION"_qs})
        r = RemplacerTable(r, tag, TableDeSection(section, tag));
    return r;
}

const TypeCours *CoursDIdent(const TBasesEcole &AB, uint32_t AIdent) {
    return AB.Base->XiCours->Get(AB.Base->XiCours->NumeroDeIdent(AIdent));
}

} // namespace

// The record's bytes in the field order: enumerations and sets one byte, domains eight.
TEST(NetCours, OctetsDeLEnregistrement) {
    TypeNetCours c{};
    c.Ident = 1;
    c.IdentificateurBaseTav = 2;
    c.IdentTAV = 3;
    c.StatutCours = EnseignementHistorique;
    c.ChoixSemaine = TypeChoixSemaine{S1, S2};
    c.DomaineCours = TypeDomaine(uint64_t(0x0102030405060708));
    c.Place = 4;
    c.Duree = 5;
    c.IdentLibelle = 6;
    c.Etat = Impose;
    c.Periode = TypeGenrePeriode::SemaineQ;
    c.RaisonEchec = PasEnEchec;
    c.ModeRepartition = TypeModeRepartition::QuinzainesClasses;
    c.ModeRepartitionReel = TypeModeRepartition::Simple;
    c.Parente = CoursFils;
    c.IdentifiantCours = 7;
    c.ModaliteDElection = Religieux;
    c.AvecInterClasse = true;
    c.IdentMatiere = 8;
    c.IdentSite = 9;
    c.IdentPonderation = 10;
    c.IdentAlternance = 11;
    c.IdentModalite = 12;
    c.IdentCalendrier = 13;
    c.StatusExportationDorvane = SDv_ExporterSeulementNotation;
    c.StatutExportationSTSWEB = SESTS_ManuelNonExporter;
    c.ImpressionMonoBloc = TypeImpsMonoBloc{TISC_Parties};
    c.ImpressionSeancesProfs = TISP_Parties;
    c.EstPermanence = true;
    c.PlaceMiseEnAttente = 0xFFFFFFFF;
    c.DernierePlaceConnue = 14;
    const QByteArray zero8(8, '\0');
    const QByteArray attendu =
        OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + QByteArray("\x03\x03", 2) +
        QByteArray("\x08\x07\x06\x05\x04\x03\x02\x01", 8) + zero8 + zero8 + zero8 + OctetsU32(4) +
        OctetsU32(5) + OctetsU32(6) + QByteArray("\x01\x03\x0B\x09\x01\x02", 6) + OctetsU32(7) +
        QByteArray("\x07\x01\x00", 3) + OctetsU32(8) + OctetsU32(9) + OctetsU32(10) +
        OctetsU32(11) + OctetsU32(12) + OctetsU32(13) +
        QByteArray("\x00\x03\x01\x00\x00\x04\x02", 7) + QByteArray("\x00\x01", 2) +
        OctetsU32(0xFFFFFFFF) + OctetsU32(14);
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(), attendu.toHex().toStdString());
}

// Every stored field, a calendar, a father of two children linked by the relations, a
// simple course; the fathers come back from the relations, the automatic alternance from
// the alternances, and the highest course identifier is the greatest read.
TEST(NetCours, AllerRetour) {
    TBasesEcole b;
    const uint32_t calendrier =
        b.Base->XiCalendrier->Creer(TypeCalendrier{0, QStringLiteral("Semestres"), Semestriel, 5});
    TypeCours simple = Cours(*b.Base, CoursSimple, 3);
    simple.NumeroCalendrier = calendrier;
    b.Base->XiCours->Creer(simple);
    const TFamille f = CreerFamille(*b.Base, 2, 41);
    EXPECT_EQ(b.Base->XiCours->GetArticleExistant(f.Pere)->NumeroCoursPere, f.Pere);
    EXPECT_EQ(b.Base->XiCours->DernierIdentifiantCours(), 41u);

    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");

    // The relations are read after the courses: the children get their father from them.
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(b.Ecrire()), QString());
    EXPECT_EQ(cible.Base->XiCours->DernierIdentifiantCours(), 41u);
    for (const uint32_t n : f.Fils)
        EXPECT_EQ(cible.Base->XiCours->GetArticleExistant(n)->NumeroCoursPere, f.Pere);
}

// A child whose relation names no father keeps 0 and is no error; a father that is itself a
// child, the child itself, or a cycle of two children: 0 and one error naming each of them,
// never a walk without end. (The relations' own refusals name the child by its number, the
// courses' by its identifier.)
TEST(NetCours, ReparationDesPeres) {
    TBasesEcole b;
    TXiCours &cours = *b.Base->XiCours;
    const uint32_t orphelin = cours.Creer(Cours(*b.Base, CoursFils, 1));
    const uint32_t lui = cours.Creer(Cours(*b.Base, CoursFils, 2));
    const uint32_t a = cours.Creer(Cours(*b.Base, CoursFils, 3));
    const uint32_t c = cours.Creer(Cours(*b.Base, CoursFils, 4));
    // As a damaged file holds them: written past the relations' own checks.
    TXiRelationCours &r = *b.Base->XiRelationCours;
    for (const TypeRelationCours &rel :
         {TypeRelationCours{1, lui, lui}, TypeRelationCours{2, c, a}, TypeRelationCours{3, a, c}})
        r.CreerArticle(&rel);
    const QByteArray fichier = b.Ecrire();

    TBasesEcole cible(false);
    const QString erreurs = cible.Lire(fichier);
    EXPECT_EQ(erreurs.count(QStringLiteral("est lui-même un cours fils")) +
                  erreurs.count(QStringLiteral("Cours père invalide")),
              3)
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Cours père invalide : %1").arg(lui)))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Cours père invalide : %1").arg(c)))
        << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QString::number(cours.IdentDeNumero(a)) +
                                 QStringLiteral(" : son cours père")))
        << erreurs.toStdString();
    for (const uint32_t n : {orphelin, lui, a, c})
        EXPECT_EQ(cible.Base->XiCours->GetArticleExistant(n)->NumeroCoursPere, 0u) << n;
    EXPECT_FALSE(erreurs.contains(QString::number(cours.IdentDeNumero(orphelin)) +
                                  QStringLiteral(" : son")));
}

// Rows replayed through commands: a changed child finds its father again through its
// relation, a course made is its own father, whatever number it gets.
TEST(NetCours, CommandesRejouees) {
    TBasesEcole b;
    const TFamille f = CreerFamille(*b.Base, 1, 5);
    TXiCours &cours = *b.Base->XiCours;
    TNetXi &net = *b.Net->Table(QStringLiteral("COURS"));
    const uint32_t fils = f.Fils[0];
    const QByteArray enregistrement = net.EnregistrementNet(fils);
    TypeCours perdu = *cours.GetArticleExistant(fils);
    perdu.NumeroCoursPere = 0;
    cours.ModifierArticle(fils, &perdu);
    EXPECT_EQ(
        TexteErreur(net.AppliquerCommande(1, cours.IdentDeNumero(fils), enregistrement, false)),
        QString());
    EXPECT_EQ(cours.GetArticleExistant(fils)->NumeroCoursPere, f.Pere);

    // A free slot first: the new course does not take the next one.
    const uint32_t libre = cours.Creer(Cours(*b.Base, CoursSimple, 6));
    const uint32_t dernier = cours.Creer(Cours(*b.Base, CoursSimple, 7));
    const QByteArray simple = net.EnregistrementNet(dernier);
    cours.Supprimer(TCardinalDynArray{libre});
    for (const uint32_t ident : {500u, 501u}) {
        QByteArray nouveau = simple;
        nouveau.replace(0, 4, OctetsU32(ident));
        EXPECT_EQ(TexteErreur(net.AppliquerCommande(0, ident, nouveau, false)), QString());
        const uint32_t n = cours.NumeroDeIdent(ident);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(cours.GetArticleExistant(n)->NumeroCoursPere, n);
    }
}

// A file of 25.3: the old statuses mapped (a study supervision a permanence replacement), the
// soft lock from the yellow one, no place on hold, the place kept as the last known one only
// for a placed course of its own of the old normal status.
TEST(NetCours, AncienneFormeAvant26) {
    TBasesEcole cible(false, {25, 3, 0, 0});
    const TBasesEcole source;
    struct Cas {
        uint8_t statut;
        TypeParenteCours parente;
        TypeEtatCours etat;
        TypeStatutCours attendu;
        bool permanence;
        uint32_t derniere;
    };
    const Cas cas[] = {
        {0, CoursPere, Pose, EnseignementNormal, false, 9},
        {0, CoursSimple, Impose, EnseignementNormal, false, 9},
        {0, CoursSimple, APoser, EnseignementNormal, false, 0xFFFFFFFF},
        {0, CoursFils, Pose, EnseignementNormal, false, 0xFFFFFFFF},
        {1, CoursSimple, Pose, ConseilDeClasse, false, 0xFFFFFFFF},
        {2, CoursSimple, Pose, EnseignementRemplacement, false, 0xFFFFFFFF},
        {3, CoursSimple, Pose, EnseignementHistorique, false, 0xFFFFFFFF},
        {4, CoursSimple, Pose, EnseignementRemplacement, true, 0xFFFFFFFF},
        {5, CoursSimple, Pose, EnseignementHistorique, false, 0xFFFFFFFF},
        {9, CoursSimple, Pose, EnseignementNormal, false, 0xFFFFFFFF},
    };
    QList<TypeNetCoursAvant26_0_0> anciens;
    uint32_t matiere = 0;
    const QByteArray sansMatiere =
        FichierAncien<TypeNetCoursAvant26_0_0>(QStringLiteral("COURS"), {});
    AvecMatiereVide(sansMatiere, matiere);
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        anciens.append(Avant26(i + 1, cas[i].statut, cas[i].parente, cas[i].etat, source));
        anciens.last().IdentMatiere = matiere;
    }
    const QByteArray fichier = AvecMatiereVide(
        FichierAncien<TypeNetCoursAvant26_0_0>(QStringLiteral("COURS"), anciens), matiere);
    EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const TypeCours *c = CoursDIdent(cible, i + 1);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->StatutCours, cas[i].attendu);
        EXPECT_EQ(c->EstPermanence, cas[i].permanence);
        EXPECT_EQ(c->DernierePlaceConnue, cas[i].derniere);
        EXPECT_EQ(c->PlaceMiseEnAttente, 0xFFFFFFFFu);
        EXPECT_TRUE(c->VerrouSouple);
    }
    EXPECT_EQ(cible.Base->XiCours->DernierIdentifiantCours(), uint32_t(std::size(cas)) + 100);
}

// A file of 26.1: a placed father keeps its place as the last known one, its child gets none;
// a course naming no subject is reported.
TEST(NetCours, AncienneFormeAvant27) {
    TBasesEcole cible(false, {26, 1, 0, 0});
    const TBasesEcole source;
    auto ancien = [&](uint32_t AIdent, TypeParenteCours AParente) {
        const TypeNetCoursAvant26_0_0 base = Avant26(AIdent, 0, AParente, Pose, source);
        TypeNetCoursAvant27_0_0 c{};
        c.Ident = base.Ident;
        c.Place = base.Place;
        c.Duree = 1;
        c.Etat = Pose;
        c.Parente = AParente;
        c.IdentPonderation = base.IdentPonderation;
        c.IdentAlternance = base.IdentAlternance;
        c.IdentModalite = base.IdentModalite;
        c.EstPermanence = true;
        return c;
    };
    uint32_t matiere = 0;
    AvecMatiereVide({}, matiere);
    TypeNetCoursAvant27_0_0 pere = ancien(1, CoursPere), fils = ancien(2, CoursFils),
                            sansMatiere = ancien(3, CoursSimple);
    pere.IdentMatiere = fils.IdentMatiere = matiere;
    const QByteArray fichier = AvecMatiereVide(
        FichierAncien<TypeNetCoursAvant27_0_0>(QStringLiteral("COURS"), {pere, fils, sansMatiere}),
        matiere);
    const QString erreurs = cible.Lire(fichier);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("COURS"))) << erreurs.toStdString();
    // Only the course without a subject is refused.
    EXPECT_FALSE(erreurs.contains(QStringLiteral("TXiModalite"))) << erreurs.toStdString();
    EXPECT_FALSE(erreurs.contains(QStringLiteral("TXiPonderation"))) << erreurs.toStdString();
    ASSERT_NE(CoursDIdent(cible, 1), nullptr);
    EXPECT_EQ(CoursDIdent(cible, 1)->DernierePlaceConnue, 9u);
    EXPECT_TRUE(CoursDIdent(cible, 1)->EstPermanence);
    EXPECT_FALSE(CoursDIdent(cible, 1)->VerrouSouple);
    ASSERT_NE(CoursDIdent(cible, 2), nullptr);
    EXPECT_EQ(CoursDIdent(cible, 2)->DernierePlaceConnue, 0xFFFFFFFFu);
}

// The compositions in their order, lengths exactly.
TEST(NetCoursPrevisionnel, AllerRetour) {
    TBasesEcole b;
    TypeCoursPrevisionnel c{};
    TypeCompositionCoursPrev un, deux;
    un.NombreCours = 3;
    un.DureeCours.Valeur = 1.0 / 24;
    un.Quinzaine = true;
    deux.NombreCours = 1;
    deux.DureeCours.Valeur = 1.5 / 24;
    deux.Dedoublement = true;
    c.ListeCompositions = {un, deux};
    ASSERT_FALSE(b.Base->XiNiveau->TousLesNumeros().isEmpty());
    c.NumeroNiveau = b.Base->XiNiveau->TousLesNumeros().last();
    b.Base->XiCoursPrevisionnel->Creer(c);
    EXPECT_EQ(VerifierAllerRetour(b).toStdString(), "");
}

TEST(NetCoursPrevisionnel, OctetsDeLEnregistrement) {
    TypeNetCoursPrevisionnel c{1, 2, 3, 4, {{5, 0.5, true, false}}};
    QByteArray duree(8, '\0');
    const double d = 0.5;
    std::memcpy(duree.data(), &d, 8);
    const QByteArray attendu = OctetsU32(1) + OctetsU32(2) + OctetsU32(3) + OctetsU32(4) +
                               OctetsU32(1) + OctetsU32(5) + duree + QByteArray("\x01\x00", 2);
    EXPECT_EQ(OctetsEnregistrement(c).toHex().toStdString(), attendu.toHex().toStdString());
}
