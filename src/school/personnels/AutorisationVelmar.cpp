#include "school/personnels/AutorisationVelmar.h"

TypeAutorisationVelmar
TypeAutorisationVelmarAvant27::Convert(const TypeAutorisationVelmar &ADepart) const {
    TypeAutorisationVelmar r = ReporterDans(ADepart, *this);
    r.AutProfPrincipal = AutProfPrincipal.Convert(ADepart.AutProfPrincipal);
    return r;
}
