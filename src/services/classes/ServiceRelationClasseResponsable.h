/*
 * Declares the service for class and parent delegate links, as a described interface and its
 * implementing class. Operations come in mirrored pairs, one starting from a class and one from a
 * parent, and the replacing pair shares the private Remplacer. The lists are views on the caller's
 * numbers, read during the call, while new numbers and removed ones come back through reference
 * parameters. The relation number identifies a link for changing its kind or deleting it.
 */
#pragma once

// The parent delegates of a class, each a full delegate or a deputy.

#include "services/socle/ServiceDizudo.h"

#include "calc/contrats/OptionOperationTableau.h"

#include "school/conseils/RelationClasseResponsable.h"

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/services/InterfaceDecrite.h"
#include "core/services/Resultat.h"

#include <cstdint>
#include <functional>
#include <span>

// One entry per operation: result, name, then the parameters in the order of the C++ signature.
// The first word of a parameter goes with its form in the class: ENTREE a value, OUVERT a span,
// SORTIE a reference that is filled, VAR a reference that is read and may be changed. The names
// serve at run time, since DefinirProxies finds methods and parameters by string; a name changed
// here alone still compiles there. Array parameters are addressed there with the suffix .Elements.
#define TAV_METHODES_IServiceRelationClasseResponsable(METHODE)                                    \
    METHODE(void, CreerSurModele,                                                                  \
            (VAR, TypeRelationClasseResponsable, ARelationClasseResponsable),                      \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, Creer, (ENTREE, uint32_t, ANumeroClasse),                                        \
            (ENTREE, uint32_t, ANumeroResponsable),                                                \
            (ENTREE, TypeGenreDelegueClasseResponsable, AGenreDelegue),                            \
            (SORTIE, uint32_t, ANumeroCree))                                                       \
    METHODE(void, ModifierGenreDelegue, (ENTREE, uint32_t, ANumeroRelationClasseResponsable),      \
            (ENTREE, TypeGenreDelegueClasseResponsable, AGenreDelegue))                            \
    METHODE(TPtr<IResultat>, ModifierGenreDelegueTableau,                                          \
            (OUVERT, uint32_t, ATableauRelationsClasseResponsable),                                \
            (ENTREE, TypeGenreDelegueClasseResponsable, AGenreDelegue),                            \
            (ENTREE, TypeOptionOperationTableau, AOption))                                         \
    METHODE(void, AjouterResponsablesALaClasse, (ENTREE, uint32_t, ANumeroClasse),                 \
            (OUVERT, uint32_t, ATableauResponsableTitulaire),                                      \
            (OUVERT, uint32_t, ATableauResponsableSuppleant))                                      \
    METHODE(void, AjouterClassesAuResponsable, (ENTREE, uint32_t, ANumeroResponsable),             \
            (OUVERT, uint32_t, ATableauClasseTitulaire),                                           \
            (OUVERT, uint32_t, ATableauClasseSuppleant))                                           \
    METHODE(void, ModifierResponsableDeLaClasse, (ENTREE, uint32_t, ANumeroClasse),                \
            (OUVERT, uint32_t, ATableauResponsableTitulaire),                                      \
            (OUVERT, uint32_t, ATableauResponsableSuppleant),                                      \
            (SORTIE, TCardinalDynArray, AResponsableEnleve))                                       \
    METHODE(void, ModifierClasseDuResponsable, (ENTREE, uint32_t, ANumeroResponsable),             \
            (OUVERT, uint32_t, ATableauClasseTitulaire),                                           \
            (OUVERT, uint32_t, ATableauClasseSuppleant),                                           \
            (SORTIE, TCardinalDynArray, AClasseEnleve))                                            \
    METHODE(void, Supprimer, (ENTREE, uint32_t, ANumeroRelationClasseResponsable))                 \
    METHODE(TPtr<IResultat>, SupprimerTableau,                                                     \
            (OUVERT, uint32_t, ATableauRelationsClasseResponsable),                                \
            (ENTREE, TypeOptionOperationTableau, AOption))
// Builds the interface from the list above, so the class below must override its operations with
// matching types. The identifier belongs to this interface and must not be reused for another.
TAV_INTERFACE_DECRITE(IServiceRelationClasseResponsable, IInterface,
                      "{039DE1DF-7977-4E29-90A8-27825774EEB6}",
                      TAV_METHODES_IServiceRelationClasseResponsable)

class TServiceRelationClasseResponsable : public TServiceDizudo,
                                          public IServiceRelationClasseResponsable {
    // Names the base and the interface again; keep it in step with the inheritance list above.
    TAV_INTERFACES(TServiceRelationClasseResponsable, TServiceDizudo,
                   IServiceRelationClasseResponsable)
    TAV_CLASSE(TServiceRelationClasseResponsable, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;

    // Creates the row from a complete model. Unlike Creer it makes no existence check of its own
    // on the class or the parent, and leaves acceptance to the table.
    void CreerSurModele(TypeRelationClasseResponsable &ARelationClasseResponsable,
                        uint32_t &ANumeroCree) override;
    // The parent, then the class, must exist.
    void Creer(uint32_t ANumeroClasse, uint32_t ANumeroResponsable,
               TypeGenreDelegueClasseResponsable AGenreDelegue, uint32_t &ANumeroCree) override;
    // A missing row or an unchanged kind does nothing.
    void ModifierGenreDelegue(uint32_t ANumeroRelationClasseResponsable,
                              TypeGenreDelegueClasseResponsable AGenreDelegue) override;
    // Applies one kind to many links through ModifierGenreDelegue, so missing rows and links
    // already of that kind pass without error. No transaction is opened around the loop.
    TPtr<IResultat>
    ModifierGenreDelegueTableau(std::span<const uint32_t> ATableauRelationsClasseResponsable,
                                TypeGenreDelegueClasseResponsable AGenreDelegue,
                                TypeOptionOperationTableau AOption) override;
    // A link already there keeps its kind; one listed in both arrays and new is a full
    // delegate. All or nothing.
    void
    AjouterResponsablesALaClasse(uint32_t ANumeroClasse,
                                 std::span<const uint32_t> ATableauResponsableTitulaire,
                                 std::span<const uint32_t> ATableauResponsableSuppleant) override;
    // Mirror of the previous operation for one parent. The full list is handled first, so a new
    // class found in both lists gets a full delegate, and a link already there is not changed even
    // if the list asks for another kind. One failed creation undoes the whole call.
    void AjouterClassesAuResponsable(uint32_t ANumeroResponsable,
                                     std::span<const uint32_t> ATableauClasseTitulaire,
                                     std::span<const uint32_t> ATableauClasseSuppleant) override;
    // The class's delegates become the two lists; the parents no longer listed are answered,
    // ascending. A parent in both lists is refused before any change. All or nothing.
    void ModifierResponsableDeLaClasse(uint32_t ANumeroClasse,
                                       std::span<const uint32_t> ATableauResponsableTitulaire,
                                       std::span<const uint32_t> ATableauResponsableSuppleant,
                                       TCardinalDynArray &AResponsableEnleve) override;
    // Mirror of the previous operation for one parent: his classes become the two lists. If he is
    // linked to 1 and 2 and the lists are 2 as full and 3 as deputy, the link to 1 is deleted, the
    // one to 2 is made full if needed, 3 is created, and AClasseEnleve holds 1. A class in both
    // lists is refused before any change, and the output is then empty.
    void ModifierClasseDuResponsable(uint32_t ANumeroResponsable,
                                     std::span<const uint32_t> ATableauClasseTitulaire,
                                     std::span<const uint32_t> ATableauClasseSuppleant,
                                     TCardinalDynArray &AClasseEnleve) override;
    // Deletes one link in a transaction of its own. Remplacer uses it too, for links found in
    // neither list.
    void Supprimer(uint32_t ANumeroRelationClasseResponsable) override;
    // Deletes link by link through Supprimer, so there is no transaction spanning the whole array;
    // AOption is handed to the loop for failures.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsClasseResponsable,
                                     TypeOptionOperationTableau AOption) override;

protected:
    // Links the number parameters to the class, parent or relation table. A new operation that
    // takes or returns numbers needs its links added there.
    void DefinirProxies() override;

private:
    // The two replacing operations over one side fixed: ARelations are its rows, AAutre
    // gives the other side of a row, ACreer links one of the other side.
    void Remplacer(const TCardinalDynArray &ARelations,
                   const std::function<uint32_t(const TypeRelationClasseResponsable &)> &AAutre,
                   std::span<const uint32_t> ATitulaires, std::span<const uint32_t> ASuppleants,
                   const std::function<void(uint32_t, TypeGenreDelegueClasseResponsable)> &ACreer,
                   TCardinalDynArray &AEnleves);
};
