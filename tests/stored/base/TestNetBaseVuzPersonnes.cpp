#include "stored/base/NetBaseVuzEssai.h"

#include "school/classes/Eleve.h"
#include "school/echanges/FormatImportExport.h"
#include "school/echanges/RapportDImport.h"
#include "school/echanges/SourceImportAuto.h"
#include "school/eleves/Civilite.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/lieux/Coordonnees.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PersonnelHistorique.h"
#include "school/synchro/SourceIdentifiant.h"

#include "data/net/ExceptionsNetBase.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

namespace {

// Pupils with two guardians each, a staff member and one of earlier years, all over the
// pupils' shared login.
void CreerPersonnesPersonnes(TBaseEcoleEssai &ABase, int ANombreEleves) {
    const uint32_t login = ABase.LoginEleves();
    for (int i = 0; i < ANombreEleves; ++i) {
        const uint32_t eleve = ABase.CreerEleve(QStringLiteral("ELEVE%1").arg(i));
        for (const uint32_t legal : {1u, 2u}) {
            TypeResponsable r;
            ABase.XiResponsable->ValeursParDefautDe(r);
            r.Nom = QStringLiteral("PARENT%1").arg(i);
            r.Prenoms = legal == 1 ? QStringLiteral("Anne") : QStringLiteral("Paul");
            r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = login;
            TypeRelationEleveResponsable lien{};
            lien.NumeroEleve = eleve;
            lien.NumeroResponsable = ABase.XiResponsable->Creer(r);
            lien.ResponsableLegal = legal;
            lien.DestinataireBulletin = true;
            ABase.XiRelationEleveResponsable->Creer(lien);
        }
    }
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("SURVEILLANT");
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = login;
    ABase.XiPersonnel->Creer(p);
    ABase.XiPersonnelHistorique->Creer(
        TypePersonnelHistorique{0, QStringLiteral("ANCIENPERSONNEL"), QStringLiteral("Luc"), 0, 0});
    ABase.XiEleveHistorique->Creer(TypeEleveHistorique{0, QStringLiteral("ANCIENELEVE"),
                                                       QStringLiteral("Léo"), 39000, QString()});
}

// A row or two in each of the other tables of people, rights and the shared imports: logins,
// the rights profiles of both kinds, the import formats, reports, identifier sources and
// automatic imports, the users' copies, a civility and contact details.
void CreerAutresTablesPersonnes(TBaseEcoleEssai &ABase) {
    for (const QString &login : {QStringLiteral("durand"), QStringLiteral("petit é")})
        ABase.CreerAuthentifiant(login);
    TypeAutorisationPersonnel profil;
    ABase.XiAutorisationPersonnel->ValeursParDefautDe(profil);
    profil.Libelle = QStringLiteral("Surveillants");
    profil.Autorisations[MCP_Net].SaisieAutorisee = false;
    profil.DelaiDeconnexion = 600;
    ABase.XiAutorisationPersonnel->Creer(profil);
    TypeAutorisationProfesseur prof =
        ABase.XiAutorisationProfesseur->ProfilPredefini(OCAPr_Pre_Profil2);
    prof.OrigineCreation = OCAPr_Utilisateur;
    prof.Libelle = QStringLiteral("Stagiaires");
    prof.AutTav = QByteArray(80, '\x21');
    ABase.XiAutorisationProfesseur->Creer(prof);
    TypeFormatImportExport format{};
    format.Libelle = QStringLiteral("Élèves");
    format.FormatDImport = true;
    format.Date = 45000.25;
    format.NumeroFichierExterne = ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("imports\\eleves.xml"), 10, QStringLiteral("cd")});
    ABase.XiFormatImportExport->Creer(format);
    TypeRapportDImport rapport{};
    rapport.Libelle = QStringLiteral("Import du matin");
    rapport.NombreLignes = 2000;
    rapport.ProduitsUtilisateurs = TypeProduitsMessage{PKV_TAV};
    ABase.XiRapportDImport->Creer(rapport);
    ABase.XiSourceIdentifiant->Creer(TypeSourceIdentifiant{0, QStringLiteral("Annuaire"),
                                                           QStringLiteral("ac-42"), gsiPartenaire});
    TypeSourceImportAuto source{};
    source.TypeDonnees = QStringLiteral("ELEVES");
    source.CheminFichier = QStringLiteral("..\\partage");
    source.NomFichier = QStringLiteral("eleves.xml");
    ABase.XiSourceImportAuto->Creer(source);
    const uint32_t groupe = ABase.XiCopieGroupeUtilisateur->Creer(
        TypeCopieGroupeUtilisateur{0, QStringLiteral("Direction"), 0});
    ABase.XiCopieUtilisateur->Creer(
        TypeCopieUtilisateur{0, QStringLiteral("Lefèvre"), QStringLiteral("Anne"), 0, groupe});
    ABase.XiCivilite->Creer(
        TypeCivilite{0, OCC_Utilisateur, QStringLiteral("Dr"), QStringLiteral("Docteur")});
    TypeCoordonnees coordonnees;
    ABase.XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.Adresse1 = QStringLiteral("3 rue des Forges");
    coordonnees.Email = QStringLiteral("famille@exemple.fr");
    ABase.XiCoordonnees->Creer(coordonnees);
}

QByteArray LireOctetsPersonnes(const QString &ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool EcrireOctetsPersonnes(const QString &ANom, const QByteArray &AOctets) {
    QFile f(ANom);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(AOctets) == AOctets.size();
}

// Where the first record of the element ATag begins in a saved base, and its length: after
// the tag, the table's marker, then the record's length and its bytes.
std::pair<qsizetype, uint32_t> PremierEnregistrementPersonnes(const QByteArray &AFichier,
                                                              const QByteArray &ATag) {
    const qsizetype tag = AFichier.indexOf(ATag);
    if (tag < 0) return {-1, 0};
    const qsizetype marque = AFichier.indexOf(QByteArrayLiteral("ArTi"), tag);
    if (marque < 0) return {-1, 0};
    uint32_t taille = 0;
    std::memcpy(&taille, AFichier.constData() + marque + 4, 4);
    return {marque + 8, taille};
}

} // namespace

// A thousand pupils with their guardians, the staff and the people of earlier years, and rows
// in the other tables of people, rights and imports: every table comes back equal, and the
// elements of people hold none of their names in clear.
TEST(NetBaseVuzPersonnes, MilleElevesEtLeursParents) {
    TBasesEcole b;
    CreerPersonnesPersonnes(*b.Base, 1000);
    CreerAutresTablesPersonnes(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b, [](TBasesEcole &ACible) { ACible.Base->LoginEleves(); })
                  .toStdString(),
              "");
    const QByteArray section = b.Ecrire();
    const struct {
        const char *tag, *clair;
    } elements[] = {{"ELEVE", "ELEVE999"},
                    {"RESPONSABLE", "PARENT999"},
                    {"PERSONNEL", "SURVEILLANT"},
                    {"PERSONNELHISTORIQUE", "ANCIENPERSONNEL"},
                    {"ELEVEHISTORIQUE", "ANCIENELEVE"}};
    for (const auto &e : elements) {
        const QByteArray element = TableDeSection(section, QString::fromLatin1(e.tag));
        EXPECT_FALSE(element.isEmpty()) << e.tag;
        EXPECT_FALSE(element.contains(e.clair)) << e.tag;
    }
}

// One pupil's record enciphered under another key: the pupils' element fails under its tag,
// the other tables read whole, and the base refuses to be saved over that file, which would
// lose the pupils; a save elsewhere is allowed.
TEST(NetBaseVuzPersonnes, EleveChiffreSousUneAutreCle) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("B.tav"));
    const QString autre = dossier.filePath(QStringLiteral("Autre.tav"));
    {
        TBaseVuzEssai a;
        CreerPersonnesPersonnes(*a.Base, 2);
        ASSERT_EQ(TexteErreur(a.Net->EnregistrerSous(nom)), QString());
    }
    {
        TBaseVuzEssai a(true, true, TNetBase::VersionProgramme(), [] {
            TPtr<TNetBaseVuz> net = Creer<TNetBaseVuz>();
            net->SetChiffrement(QStringLiteral("{11111111-2222-3333-4444-555555555555}"),
                                TNetBase::VecteurChiffrementParDefaut());
            return net;
        });
        CreerPersonnesPersonnes(*a.Base, 2);
        ASSERT_EQ(TexteErreur(a.Net->EnregistrerSous(autre)), QString());
    }
    QByteArray octets = LireOctetsPersonnes(nom);
    const QByteArray autres = LireOctetsPersonnes(autre);
    const QByteArray tag("\x05\0\0\0ELEVE", 9);
    const auto [debut, taille] = PremierEnregistrementPersonnes(octets, tag);
    const auto [debutAutre, tailleAutre] = PremierEnregistrementPersonnes(autres, tag);
    ASSERT_GT(debut, 0);
    ASSERT_EQ(taille, tailleAutre);
    ASSERT_NE(octets.mid(debut, taille), autres.mid(debutAutre, taille));
    octets.replace(debut, taille, autres.mid(debutAutre, taille));
    ASSERT_TRUE(EcrireOctetsPersonnes(nom, octets));

    TBaseVuzEssai b(false);
    b.Base->LoginEleves();
    const QString erreurs = b.Lire(nom);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("ELEVE"))) << erreurs.toStdString();
    EXPECT_EQ(b.Net->NetDonneesPerdues(), QStringList{QStringLiteral("ELEVE")});
    EXPECT_EQ(b.Base->XiResponsable->NombreArticles(), 4);
    EXPECT_EQ(b.Base->XiPersonnel->NombreArticles(), 1);
    EXPECT_EQ(b.Base->XiPersonnelHistorique->NombreArticles(), 1);
    try {
        b.Net->Enregistrer();
        ADD_FAILURE();
    } catch (const EExceptionControlePreEcriture &e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ELEVE"))) << e.Message().toStdString();
    }
    EXPECT_EQ(LireOctetsPersonnes(nom), octets);
    EXPECT_NO_THROW(b.Net->EnregistrerSous(dossier.filePath(QStringLiteral("C.tav"))));
}
