#include "school/personnels/AutorisationVelmar.h"

TypeAutorisationVelmar TypeAutorisationVelmarAvant27::Convert() const {
    TypeAutorisationVelmar r = ReporterDansNouveau<TypeAutorisationVelmar>(*this);
    r.AutProfPrincipal = AutProfPrincipal.Convert();
    return r;
}
