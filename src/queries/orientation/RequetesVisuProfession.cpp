#include "queries/orientation/RequetesVisuProfession.h"

#include "school/familles/Profession.h"
#include "school/familles/Responsable.h"

QString TRequetesVisuProfession::StrLibelleLong(uint32_t AProfession) const {
    const TypeProfession *p = FProfessions.Get(AProfession);
    return p ? p->LibelleLong : QString();
}

QString TRequetesVisuProfession::StrCodeSconet(uint32_t AProfession) const {
    const TypeProfession *p = FProfessions.Get(AProfession);
    return p ? p->CodeSconet : QString();
}

QString TRequetesVisuProfession::StrProfessionDeResponsable(uint32_t AResponsable) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return r ? StrLibelleLong(r->NumeroProfession) : QString();
}
