/*
 * Keeps named counters in an association and streams them as a marker, a count and pairs. Reading
 * must follow the writing order exactly.
 */
#include "school/parametres/CompteurIdentBaseDOrigine.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/InfoType.h"
#include "core/serialisation/LectureBornee.h"

TCompteurIdentBaseDOrigine::TCompteurIdentBaseDOrigine(bool AAutoLiberer)
    : TObjetSerialisable(AAutoLiberer), FCompteurs(Creer<TAssociationStringCardinal>(0u)) {}

void TCompteurIdentBaseDOrigine::Serialiser(IFormatter *AFormateur, TClass) {
    EcrireMarqueur(AFormateur);
    // The reader relies on this count alone to know where the pairs end.
    AFormateur->WriteInteger(FCompteurs->Count());
    QString nom;
    uint32_t valeur;
    for (bool ok = FCompteurs->PremiereAssociation(nom, valeur); ok;
         ok = FCompteurs->AssociationSuivante(nom, valeur)) {
        AFormateur->WriteString(nom);
        AFormateur->WriteCardinal(valeur);
    }
}

void TCompteurIdentBaseDOrigine::Deserialiser(IFormatter *AFormateur, TClass) {
    FCompteurs->Vider();
    LireMarqueur(AFormateur);
    const int32_t nombre = AFormateur->ReadInteger();
    if (nombre <= 0) return;
    // The unit is the smallest stored size of one pair, so a count of 1000 needs room for 1000
    // such pairs.
    VerifierNombreLu(AFormateur, nombre,
                     TailleMinimaleValeur(AFormateur, InfoType<QString>()) +
                         TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()));
    for (int32_t i = 0; i < nombre; ++i) {
        // Read in its own statement: the evaluation order of call arguments is unspecified, and
        // the value could otherwise be read before the name.
        const QString nom = AFormateur->ReadString();
        FCompteurs->SetValeur(nom, AFormateur->ReadCardinal());
    }
}
