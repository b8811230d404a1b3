#include "school/parametres/ParametresCPArchivage.h"

#include "core/dates/DateHeure.h"
#include "core/systeme/Path.h"
#include "data/parametres/PersistanceParametresBase.h"

#include <QDir>

#include <algorithm>
#include <cmath>

TAV_BLOC_DEFINITIONS(Archivage)

TParametresCPArchivage::TParametresCPArchivage(const QString &ASousRepertoireParDefaut,
                                               bool ASousRepertoireSousConfigure)
    : FSousRepertoireParDefaut(ASousRepertoireParDefaut),
      FSousRepertoireSousConfigure(ASousRepertoireSousConfigure) {}

void TParametresCPArchivage::ValeursParDefaut(TypeParametresArchivage &AParametres,
                                              bool AAjusterDateProchaine) {
    RemplirValeursParDefaut(AParametres, 8.0 / 24.0, AAjusterDateProchaine);
}

void TParametresCPArchivage::RemplirValeursParDefaut(TypeParametresArchivage &AParametres,
                                                     TDateTime AHeure, bool AAjusterDateProchaine) {
    AParametres.ArchivageActif = true;
    AParametres.OptionsArchivage = {oaQuotidien};
    AParametres.HeureArchivage = AHeure;
    AParametres.NombreArchivesMax = 15;
    AParametres.RepertoireArchivage = RepertoireParDefaut();
    const TDateTime maintenant = Maintenant();
    AParametres.DateProchainArchivage = std::trunc(maintenant) + AHeure;
    if (AAjusterDateProchaine && AParametres.DateProchainArchivage < maintenant)
        AParametres.DateProchainArchivage += 1;
    AParametres.AvecPhoto = false;
    AParametres.AvecDocJoint = false;
    AParametres.AvecLettreEnvoyee = false;
}

void TParametresCPArchivage::InitialiserValeursParDefaut() {
    TypeParametresArchivage p;
    ValeursParDefaut(p, false);
    FArchivageActif = p.ArchivageActif;
    FOptionsArchivage = p.OptionsArchivage;
    FHeureArchivage = p.HeureArchivage;
    FNombreArchivesMax = p.NombreArchivesMax;
    FRepertoireArchivage = p.RepertoireArchivage;
    FDateProchainArchivage = p.DateProchainArchivage;
    FAvecPhoto = p.AvecPhoto;
    FAvecDocJoint = p.AvecDocJoint;
    FAvecLettreEnvoyee = p.AvecLettreEnvoyee;
}

TypeParametresArchivage TParametresCPArchivage::GetParametres() {
    return {FArchivageActif,    FOptionsArchivage,    FHeureArchivage,
            FNombreArchivesMax, FRepertoireArchivage, FDateProchainArchivage,
            FAvecPhoto,         FAvecDocJoint,        FAvecLettreEnvoyee};
}

QString TParametresCPArchivage::RepertoireParDefaut() {
    const QString configure = RepertoireDeGenre(QStringLiteral("ARCHIVAGE"));
    if (!configure.isEmpty())
        return FSousRepertoireSousConfigure ? TPath::Make(configure, FSousRepertoireParDefaut)
                                            : configure;
    const QString fichier = Persistance() ? Persistance()->NomFichierBase() : QString();
    // A file of the other system keeps its back-slashes.
    const qsizetype separateur = std::max(fichier.lastIndexOf(u'\\'), fichier.lastIndexOf(u'/'));
    return TPath::Make(separateur < 0 ? QString() : fichier.left(separateur),
                       FSousRepertoireParDefaut);
}

bool TParametresCPArchivage::VerifierRepertoire(bool AForcer) {
    if (FRepertoireArchivage.isEmpty() || AForcer) FRepertoireArchivage = RepertoireParDefaut();
    if (FRepertoireArchivage.isEmpty()) return false;
    return QDir().mkpath(FRepertoireArchivage);
}
