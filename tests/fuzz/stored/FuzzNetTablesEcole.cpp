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

#include "school/classes/Niveau.h"
#include "school/classes/Salle.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/familles/ClasseHistorique.h"
#include "school/lieux/Pays.h"
#include "school/previsionnel/ClassePrev.h"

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
