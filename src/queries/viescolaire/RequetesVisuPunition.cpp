/*
 * Builds display texts for a punishment from its row number or from a row already in hand. The
 * overloads taking a number look the row up and pass it to their static counterparts, giving an
 * empty text when there is no row. The place text goes through the punishment queries first, since
 * they decide which place applies.
 */
#include "queries/viescolaire/RequetesVisuPunition.h"

#include "queries/base/TextesVisu.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuPunition::StrDateDemande(const TypePunition &APunition) {
    // The floor drops the time of day: 45000.75 is formatted as 45000.
    return StrDateFormatVisu(ParametresLocale().FormatDateCourt, std::floor(APunition.DateDemande));
}

QString TRequetesVisuPunition::StrDateDemande(uint32_t APunition) const {
    const TypePunition *p = FPunitions.Get(APunition);
    return p ? StrDateDemande(*p) : QString();
}

QString TRequetesVisuPunition::StrCommentaireDemande(uint32_t APunition) const {
    const TypePunition *p = FPunitions.Get(APunition);
    return p ? StrCommentaireDemande(*p) : QString();
}

QString TRequetesVisuPunition::StrLieuProgrammation(uint32_t AProgrammation,
                                                    bool ASuivreReport) const {
    // An unknown programming ends here, before its number reaches LieuExecutionEffectif.
    if (!FProgrammations.Get(AProgrammation)) return QString();
    const TypeLieuDossier *l =
        FLieux.Get(FRequetesPunitions.LieuExecutionEffectif(AProgrammation, ASuivreReport));
    return l ? l->Nom : QString();
}

QString TRequetesVisuPunition::StrGenrePunition(TypeGenrePunition AGenre, bool ALibelleLong) {
    switch (AGenre) {
    case GP_ExclusionCours: return ALibelleLong ? u"Exclusion de cours"_s : u"Exclusion"_s;
    case GP_Retenues: return u"Retenue"_s;
    case GP_TIG: return u"TIG"_s;
    case GP_Devoir: return ALibelleLong ? u"Devoir supplémentaire"_s : u"Devoirs"_s;
    case GP_Autre: return ALibelleLong ? u"Autre"_s : u"Divers"_s;
    }
    // Reached by a value outside the five kinds above.
    return QString();
}
