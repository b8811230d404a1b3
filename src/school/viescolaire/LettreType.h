#pragma once

#include "core/systeme/ProduitOrlek.h"
#include "school/viescolaire/CategorieMessage.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/OrigineCreationLettreType.h"

#include <QString>
#include <cstdint>

// The school's letter templates: the shared table read through the school enumerations.
class TXiLettreType : public TXiLettreTypeCP {
    TAV_CLASSE_XI(TXiLettreType, TXiLettreTypeCP)
public:
    // The kind of external file of the second folder searched for a template's document.
    static constexpr uint32_t GenreFichierLettreTypeSecondaire = 11;

    using TXiLettreTypeCP::LettresTypesDeGenreEtCategorie;
    using TXiLettreTypeCP::LettresTypesProposeesParDefaut;
    using TXiLettreTypeCP::TXiLettreTypeCP;

    // The folders of the two kinds; a document is looked for in the first, then the second.
    QString RepertoireLettresTypes() const;
    QString RepertoireLettresTypesSecondaire() const;
    // Raise "Valeur hors limites" for a value outside its enumeration.
    TCardinalDynArray LettresTypesDeGenreEtCategorie(TypeGenreIndividu AGenre,
                                                     TypeCategorieMessage ACategorie,
                                                     const TypeProduitsMessage &AMasque) const;
    TCardinalDynArray LettresTypesProposeesParDefaut(TypeGenreIndividu AGenre,
                                                     TypeCategorieMessage ACategorie,
                                                     const TypeProduitsMessage &AMasque) const;
    TypeCategorieMessage CategorieLettreType(uint32_t ANumero) const;
    TypeGenreIndividu GenreDestinataireLettreType(uint32_t ANumero) const;
    // A live row of one of the templates that send connection details.
    virtual bool EstLettreTypeConnexion(uint32_t ANumero) const;
    // Sets EstExtrait of each row through the checked write, in list order, and stops at the
    // first refused write: the rows written before stay written (callers run it inside a
    // transaction). True when every write succeeded.
    bool ModifierExtractionLettresTypes(const TCardinalDynArray &ANumeros, bool AValeur);
    // The same over every row, in slot order.
    bool ModifierExtractionToutes(bool AValeur);
    // The product's prefix (PKV_NONASSIGNE: the running product's), the genre's and "_".
    QString PrefixeFichierLettreType(TypeGenreIndividu AGenre,
                                     TypeProduitOrlek AProduit = PKV_NONASSIGNE) const;
    // The prefix for the running product, the name trimmed, ".COU".
    QString NomFichierLettreType(const QString &ALibelle, TypeGenreIndividu AGenre) const;
};
