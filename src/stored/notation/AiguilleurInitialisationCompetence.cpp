#include "stored/notation/AiguilleurInitialisationCompetence.h"

#include "school/base/BaseViVur.h"
#include "school/cours/PilierDeCompetence.h"

#include "data/net/NetBase.h"

#include "core/conteneurs/Version.h"
#include "core/systeme/Path.h"

#include <QFileInfo>

TAiguilleurInitialisationCompetence::TAiguilleurInitialisationCompetence(TNetBase *ABaseStockee,
                                                                         const QString &ADossier)
    : TObjetInterfacable(true), FBaseStockee(ABaseStockee),
      FDossier(ADossier.isEmpty() ? TPath::GetRepertoireModule(false) : ADossier) {}

QString TAiguilleurInitialisationCompetence::GetNomFichierXML() const {
    return FDossier + QStringLiteral("competences.xml");
}

bool TAiguilleurInitialisationCompetence::LaCreationDesGrillesEstAutorisee() const {
    if (Refus || !FBaseStockee || !QFileInfo::exists(GetNomFichierXML())) return false;
    const auto *b = dynamic_cast<const TBaseViVur *>(FBaseStockee->BaseXi());
    if (!b || !b->XiPilierDeCompetence || b->XiPilierDeCompetence->NombreArticles() == 0)
        return true;
    return FBaseStockee->VersionBase() < TypeVersion{2017};
}

TAiguilleurInitialisationCompetence *AiguilleurInitialisationCompetence(const TBaseXi &ABase) {
    return ABase.Get<TAiguilleurInitialisationCompetence>(true);
}
