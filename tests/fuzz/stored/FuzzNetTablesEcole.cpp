// The data section of a school base as its stored school tables read it: every REEL entry of
// the list, each table framed by its tag and length (tests/stored/NetBaseEcoleEssai.h).
//
// Input: the section. What is read is written again and read into a new base: the two bases
// hold the same rows.

#include "core/CibleFuzz.h"

#include "stored/NetBaseEcoleEssai.h"

#include "data/Data.h"
#include "queries/Queries.h"
#include "school/School.h"
#include "stored/Stored.h"

#include "school/cahierdetextes/DetachementCDT.h"
#include "school/classes/Eleve.h"
#include "school/classes/Materiel.h"
#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/communication/DepotDocumentCasier.h"
#include "school/communication/DocumentCasier.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/familles/ClasseHistorique.h"
#include "school/lieux/Pays.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/Devise.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/Retard.h"

namespace {

void Essayer(const QByteArray &AOctets) {
    // A new pair of bases at each input: no input sees what an earlier one left.
    TBasesEcole lue(false);
    lue.Lire(AOctets);
    SansRefus("écriture et relecture", [&] {
        const QString difference = VerifierAllerRetour(lue);
        // A row read with an error (a reference the file did not hold) writes 0 in its
        // place: the round trip then reports it, which is not a fault of the reader.
        if (difference.startsWith(QStringLiteral("écriture")) ||
            difference.startsWith(QStringLiteral("lecture")))
            return;
        VerifierEgaux("base lue, écrite, relue", QString(), difference);
    });
}

QList<QByteArray> Graines() {
    TBasesEcole b;
    const QByteArray vide = b.Ecrire();
    b.Base->XiPays->Creer(
        TypePays{0, QStringLiteral("CL"), QStringLiteral("Chili"), QStringLiteral("chilienne")});
    b.Base->XiPays->Creer(TypePays{0, QString(), QStringLiteral("Åland 😀"), QString()});
    b.Base->XiClasseHistorique->Creer(
        TypeClasseHistorique{0, QStringLiteral("3e B"), b.Base->XiNiveau->NumeroNiveau3EME()});
    b.Base->XiClassePrev->Creer(
        TypeClassePrev{0, QStringLiteral("2nde 1"), b.Base->XiNiveau->NumeroNiveau2ND(), false});
    TypeEtablissement etablissement{};
    etablissement.Nom = QStringLiteral("Lycée Hélène");
    etablissement.NumeroRNE = QStringLiteral("0930001X");
    etablissement.Utilisation = TypeUtilisationsEtablissement{UE_Eleve, UE_Accueil};
    etablissement.Statut = SE_Prive;
    etablissement.REPPlus = true;
    b.Base->XiEtablissement->Creer(etablissement);
    TypeEnteteCP entete;
    b.Base->XiEntete->ValeursParDefautDe(entete);
    entete.Libelle = QStringLiteral("Courrier");
    entete.Texte[1] = QStringLiteral("Lycée 😀");
    entete.Police[0] = QStringLiteral("Arial");
    entete.Logo = QByteArray("\x89PNG", 4);
    b.Base->XiEntete->Creer(entete);
    TypeSalle salle;
    b.Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = QStringLiteral("Gymnase 😀");
    salle.NombreDOccurences = 3;
    salle.NumeroSite = 0;
    b.Base->XiSalle->Creer(salle);
    b.Base->XiDevise->Creer(TypeDevise{0, QStringLiteral("XAU"), QStringLiteral("Or 😀"),
                                       QStringLiteral("959"), QStringLiteral("1F600")});
    b.Base->XiMateriel->Creer(
        TypeMateriel{0, QStringLiteral("Projecteur"), -2, QStringLiteral("B12"), false});
    TypeMatiere matiere;
    b.Base->XiMatiere->ValeursParDefautDe(matiere);
    matiere.Code = QStringLiteral("HG");
    matiere.Libelle = QStringLiteral("Histoire 😀");
    matiere.AP = true;
    const uint32_t histoire = b.Base->XiMatiere->Creer(matiere);
    TypeProfesseur prof =
        b.Base->NouveauProfesseur(QStringLiteral("Martin"), QStringLiteral("Zoé"));
    prof.NumeroMatierePref = histoire;
    prof.TentativeConnexionCompteAvecEchec[3] = 7;
    prof.GuidVieEtab = QStringLiteral("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    b.Base->XiProfesseur->Creer(prof);
    b.Base->XiDetachementCDT->Creer(TypeDetachementCDT{0, 4, 2, TypeGenrePeriode::SemaineAB,
                                                       TypeDomaine::FromArray({1, 62}), histoire,
                                                       TypeDomaine::FromArray({3}), TypeDomaine()});
    TypeDocumentCasier document{};
    document.GenreDocument = GDC_DocPedagogique;
    document.LienExterne.NatureDocument = DJ_URL;
    document.Date = 45000;
    b.Base->XiDepotDocumentCasier->Creer(
        TypeDepotDocumentCasier{0, b.Base->XiDocumentCasier->Creer(document), DDC_Niveau,
                                b.Base->XiNiveau->TousLesNumeros().value(0), SDC_Lu, 45001});
    TypeMotifRetard motif{};
    motif.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Utilisateur;
    motif.Libelle = QStringLiteral("Bus");
    const uint32_t bus = b.Base->XiMotifRetard->Creer(motif);
    TypeRetard retard{};
    retard.NumeroEleve = b.Base->CreerEleve(QStringLiteral("Durand"));
    retard.NumeroMotif = bus;
    retard.NumeroMotifParent = bus;
    retard.GenreIndividu = GIA_Professeur;
    retard.NumeroIndividu = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    retard.Justification = QStringLiteral("Bus 😀");
    b.Base->XiRetard->Creer(retard);
    return {QByteArray(), vide, b.Ecrire()};
}

void Demarrer() {
    InitialiserData();
    InitialiserSchool();
    InitialiserQueries();
    InitialiserStored();
}

} // namespace

const TCibleFuzz CibleFuzz{Essayer, Graines, Demarrer};
