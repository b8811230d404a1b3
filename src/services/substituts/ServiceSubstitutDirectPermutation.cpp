// Two courses exchange their places over some weeks. The normal timetable never changes: a
// normal course gets a substitute at the other place, a substitute is re-posed there from a
// copy of itself.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/socle/ServiceBase.h"
#include "services/substituts/InfosTransfertCours.h"
#include "services/substituts/PuisTerminer.h"

#include "calc/analyse/CoursVolatils.h"
#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursSubstitut.h"
#include "school/parametres/ParametresConfiguration.h"

#include "core/socle/ChaineRessource.h"

#include <array>

// Swaps two courses between their places over given weeks, in one transaction. Everything needed
// from both sides is gathered first: places, attached information, and a temporary copy of each
// side that is a substitute. Then each side is posed where the other stood, what hung on a
// re-posed substitute goes to its new course, and the copies are released. The order matters
// because posing one side makes room at the place where the other still stands.
TAV_RESSOURCE(ServiceSubstitutPermutation, RS_PassageEnArgument, "passage en argument")

void TServiceSubstitutDirect::PermuterSubstituts(uint32_t ANumeroSource, uint32_t ANumeroCible,
                                                 bool ASourceSansSalles, bool ACibleSansSalles,
                                                 TypeDomaine ADomainePermutation,
                                                 uint32_t &ARemplacantSource,
                                                 uint32_t &ARemplacantCible) {
    TBaseViVur &b = *BaseViVur();
    // Recorded before any check: a refused swap still shows as the user's creation.
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcCreation, b);
    for (const uint32_t c : {ANumeroSource, ANumeroCible})
        if (c == 0 || !b.XiCours->Existe(c))
            throw EReferenceInvalide(
                b.XiCours, c,
                ChargerChaineRessourceTraduite(ServiceSubstitutPermutation_RS_PassageEnArgument));

    // Opened after the checks and validated on the last line, so an exception in between leaves
    // without validating half a swap.
    TGardeTransaction transaction(OuvrirTransaction());
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    // One side of the swap. Tmp stays 0 for a course that is not a substitute, and the later steps
    // choose their way by it; Resultat stays 0 until something is posed.
    struct TCote {
        uint32_t Cours = 0;
        uint32_t Place = 0;
        bool SansSalles = false;
        uint32_t Tmp = 0;
        TypeRelationCoursSubstitut Lien{};
        uint32_t Resultat = 0;
    };
    std::array<TCote, 2> cotes;
    cotes[0].Cours = ANumeroSource;
    cotes[0].SansSalles = ASourceSansSalles;
    cotes[1].Cours = ANumeroCible;
    cotes[1].SansSalles = ACibleSansSalles;
    // Both places read before anything moves: each side goes where the other stood.
    for (TCote &c : cotes) c.Place = b.XiCours->GetPlace(c.Cours);
    TInfosTransfertCours infosSource(*this);
    TInfosTransfertCours infosCible(*this);
    // Same order as cotes, so one index serves both arrays.
    std::array<TInfosTransfertCours *, 2> infos{&infosSource, &infosCible};

    const TypeDomaine verrouillees = b.ParametresConfiguration->GetDomaineVerrouCycles();
    // Locked weeks 1 to 10 and a swap over 12 force even locked courses; a swap over 10 to 12
    // touches a locked week and spares them. Only the temporary copies use this mode.
    const TypeForcageSubstitut forcageTmp = ADomainePermutation.EstDisjoint(verrouillees)
                                                ? cForcerCyclesMemeVerrouilles
                                                : cForcerCyclesSaufVerrouilles;
    PuisTerminer(
        [&] {
            // Collected for both sides before the first pose, which can take weeks from the other
            // course and what hangs on it.
            for (size_t i = 0; i < cotes.size(); ++i)
                infos[i]->AjouterInfos(cotes[i].Cours, ADomainePermutation, true);
            // Both copies must exist before either is posed, for the same reason: the second
            // substitute may have lost these weeks by its turn.
            for (TCote &c : cotes) {
                const TypeCours cours = b.XiCours->GetExistant(c.Cours);
                if (cours.StatutCours != EnseignementRemplacement) continue;
                c.Tmp = api->CreerSubstitutTmp(c.Cours, ADomainePermutation, ADomainePermutation,
                                               cours.Duree);
                // Defaults first, so a substitute without any link is still posed with defined
                // values.
                b.XiRelationCoursSubstitut->ValeursParDefautDe(c.Lien);
                // Several links: the last one the lookup by substitute gives.
                const TCardinalDynArray liens =
                    b.XiRelationCoursSubstitut->RelationsDuCoursSubstitut(c.Cours);
                if (!liens.isEmpty())
                    c.Lien = b.XiRelationCoursSubstitut->GetExistant(liens.last());
                // Rooms are dropped from the copy alone; a normal course gets the same choice
                // through the SansSalles argument further down.
                if (c.SansSalles) SupprimerRelationsDuGenre(b, c.Tmp, TypeGenreRessource::Salle);
            }
            // With the source at place 12 and the target at 40, i = 0 reads cotes[1] and goes to
            // 40, i = 1 reads cotes[0] and goes to 12.
            for (size_t i = 0; i < cotes.size(); ++i) {
                TCote &c = cotes[i];
                const uint32_t autrePlace = cotes[1 - i].Place;
                if (c.Tmp != 0) {
                    // Handed over through a local variable, so c.Lien keeps the number that was
                    // read.
                    uint32_t reference = c.Lien.NumeroCoursNormal;
                    c.Resultat = PoserSubstitutTmp(c.Tmp, reference, c.Lien.Domaine, autrePlace,
                                                   false, forcageTmp, TypeDomaine());
                } else
                    c.Resultat = ModifierRessourceSubstitut(c.Cours, TypeGenreRessource::Groupe, 0,
                                                            0, c.SansSalles, 0, ADomainePermutation,
                                                            ADomainePermutation, autrePlace, 0,
                                                            cForcerCyclesSaufVerrouilles, {});
            }
            // Waits for both poses, as it needs the number of the new course. A side without a
            // copy, or whose pose answered 0, has nothing to transfer to.
            for (size_t i = 0; i < cotes.size(); ++i)
                if (cotes[i].Tmp != 0 && cotes[i].Resultat != 0)
                    infos[i]->EffectuerTransfert(cotes[i].Resultat, ADomainePermutation);
        },
        [&] {
            for (const TCote &c : cotes)
                if (c.Tmp != 0) api->LibererSubstitutTmp(c.Tmp);
            // A side that was not posed gives 0 to the caller.
            ARemplacantSource = cotes[0].Resultat;
            ARemplacantCible = cotes[1].Resultat;
        });
    transaction.Valider();
}
