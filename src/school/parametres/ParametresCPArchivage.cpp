/*
 * Builds the default archiving settings and finds or creates the archive folder. The defaults are
 * first gathered in a separate structure, so a caller can obtain them without changing the block;
 * initialisation then copies them into the fields. A derived class changes the hour by overriding
 * ValeursParDefaut and calling the shared filler.
 */
#include "school/parametres/ParametresCPArchivage.h"

#include "core/dates/DateHeure.h"
#include "school/parametres/RepertoireBloc.h"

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
    // At 09:30 with an hour of 08:00, today's time has passed and the adjustment gives tomorrow at
    // 08:00; an hour exactly equal to now stays today.
    if (AAjusterDateProchaine && AParametres.DateProchainArchivage < maintenant)
        AParametres.DateProchainArchivage += 1;
    AParametres.AvecPhoto = false;
    AParametres.AvecDocJoint = false;
    AParametres.AvecLettreEnvoyee = false;
}

void TParametresCPArchivage::InitialiserValeursParDefaut() {
    TypeParametresArchivage p;
    // The call is virtual, so a derived block's own hour reaches the fields. Without adjustment,
    // the next date may already be past.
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
    // Values are matched by position, so their order must follow that of TypeParametresArchivage.
    return {FArchivageActif,    FOptionsArchivage,    FHeureArchivage,
            FNombreArchivesMax, FRepertoireArchivage, FDateProchainArchivage,
            FAvecPhoto,         FAvecDocJoint,        FAvecLettreEnvoyee};
}

QString TParametresCPArchivage::RepertoireParDefaut() {
    return RepertoireParDefautDeBloc(*this, QStringLiteral("ARCHIVAGE"), FSousRepertoireParDefaut,
                                     FSousRepertoireSousConfigure);
}

bool TParametresCPArchivage::VerifierRepertoire(bool AForcer) {
    // A folder already set is kept unless AForcer is true, and it is that one which gets created.
    if (FRepertoireArchivage.isEmpty() || AForcer) FRepertoireArchivage = RepertoireParDefaut();
    return CreerRepertoireDeBloc(FRepertoireArchivage);
}
