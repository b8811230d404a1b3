/*
 * Turns a distinction into its display text, using the enum value as the position in a table of
 * resources.
 */
#include "school/suivi/MentionBrevet.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(Type_MentionBrevet, RS_AssezBien, "Assez bien")
TAV_RESSOURCE(Type_MentionBrevet, RS_Bien, "Bien")
TAV_RESSOURCE(Type_MentionBrevet, RS_TresBien, "Très bien")

QString LibelleMentionBrevet(TypeMentionBrevet AMention) {
    // The entries must follow the enum order: tmbBien is 2 and picks "Bien".
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &Type_MentionBrevet_RS_AssezBien, &Type_MentionBrevet_RS_Bien,
        &Type_MentionBrevet_RS_TresBien};
    return TexteRessourceDe(libelles, AMention);
}
