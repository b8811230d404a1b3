/*
 * Gathers what happened to the elements of an array operation into one partial result: a success
 * count, the failed numbers and the cancelled numbers. EnregistrerException turns an exception
 * into a result and hands it to EnregistrerResultat, which sorts it and may raise; ResultatFinal
 * then decides what the caller gets. In memory the lists hold row numbers, while the stream holds
 * identifiers when a table is set, so DefinirTable must come before Serialiser for that
 * translation.
 */
#include "services/socle/ResultatOperationTableau.h"

#include "services/socle/ContexteService.h"

#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"

namespace {

// Keeps the first occurrence only, so a number recorded twice, as when an exception passes through
// two levels, is listed once.
void AjouterUneFois(QList<uint32_t> &ANumeros, uint32_t ANumero) {
    if (!ANumeros.contains(ANumero)) ANumeros.append(ANumero);
}

} // namespace

TResultatOperationTableau::TResultatOperationTableau(bool AAutoLiberer) : TResultat(AAutoLiberer) {}

bool TResultatOperationTableau::EstAnnulation() {
    // A single success rules out a cancellation. With failures {5} and cancelled {5, 8} the loop
    // finds 5 and the answer is true; with failures {5, 6} and cancelled {5}, 6 is missing and it
    // is false.
    if (FNombreSucces > 0 || FAnnules.isEmpty()) return false;
    for (uint32_t n : FEchecs)
        if (!FAnnules.contains(n)) return false;
    return true;
}

bool TResultatOperationTableau::EnregistrerResultat(const TPtr<IResultat> &AResultat,
                                                    uint32_t ANumero,
                                                    TypeOptionOperationTableau AOption) {
    if (!AResultat) {
        ++FNombreSucces;
        return true;
    }
    // The partial result can come back here through an exception that carries it; adding it would
    // make the object its own sub-result.
    if (AResultat.get() != CommeResultat()) AjouterResultatFils(AResultat);
    const bool erreur = AResultat->EstErreur();
    const bool annulation = AResultat->EstAnnulation();
    if (erreur) AjouterUneFois(FEchecs, ANumero);
    if (annulation) AjouterUneFois(FAnnules, ANumero);
    if (!erreur && !annulation) ++FNombreSucces;
    // The number is already in the lists when this raises, so the partial result includes the
    // failure that stopped the run.
    if (erreur && AOption == OOT_AnnulerSiErreur) {
        const std::unique_ptr<EResultat> e = CreerException();
        e->Relancer();
    }
    return true;
}

bool TResultatOperationTableau::EnregistrerException(const std::exception &AException,
                                                     uint32_t ANumero,
                                                     TypeOptionOperationTableau AOption) {
    TPtr<IResultat> resultat;
    if (const auto *e = dynamic_cast<const EResultat *>(&AException)) resultat = e->Resultat();
    if (!resultat) {
        const auto *e = dynamic_cast<const Exception *>(&AException);
        resultat = CreerResultat<TErreur>(e ? e->Message() : QString::fromUtf8(AException.what()));
    }
    return EnregistrerResultat(resultat, ANumero, AOption);
}

TPtr<IResultat> TResultatOperationTableau::ResultatFinal(TypeOptionOperationTableau AOption) {
    if (NombreResultatsFils() == 0 && AOption != OOT_ContinuerSiErreurRetourSucces) return {};
    return TPtr<IResultat>(CommeResultat());
}

void TResultatOperationTableau::EcrireNumeros(IFormatter *AFormateur,
                                              const QList<uint32_t> &ANumeros) const {
    AFormateur->WriteLongInt(int32_t(ANumeros.size()));
    for (uint32_t n : ANumeros) {
        uint32_t ident = n;
        if (FTable)
            ident = FTolerer ? FTable->IdentDeNumero(n) : FTable->IdentDeNumeroObligatoire(n);
        AFormateur->WriteCardinal(ident);
    }
}

QList<uint32_t> TResultatOperationTableau::LireNumeros(IFormatter *AFormateur,
                                                       const TXiClientServeur_ *ATable) const {
    // Each entry takes 4 bytes, which bounds the count before memory is reserved for it.
    const int32_t n = LireNombreBorne(AFormateur, 4);
    QList<uint32_t> r;
    r.reserve(n);
    for (int32_t i = 0; i < n; ++i) {
        const uint32_t ident = AFormateur->ReadCardinal();
        r.append(!ATable    ? ident
                 : FTolerer ? ATable->NumeroDeIdent(ident)
                            : ATable->NumeroDeIdentObligatoire(ident));
    }
    return r;
}

void TResultatOperationTableau::Serialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    // A result read without its table still holds identifiers, so it is written again with the
    // name it was read with and the identifiers unchanged.
    AFormateur->WriteString(FTable ? FTable->NomClasse() : FNomTable);
    AFormateur->WriteBoolean(FTolerer);
    AFormateur->WriteLongInt(FNombreSucces);
    EcrireNumeros(AFormateur, FEchecs);
    EcrireNumeros(AFormateur, FAnnules);
}

void TResultatOperationTableau::Deserialiser(IFormatter *AFormateur, TClass AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    FNomTable = AFormateur->ReadString();
    FTolerer = AFormateur->ReadBoolean();
    FNombreSucces = AFormateur->ReadLongInt();
    // Without the table (no base in the context) the sets keep the identifiers read.
    FTable = FNomTable.isEmpty() ? nullptr : TableDeNom(BaseDuContexte(AFormateur), FNomTable);
    // FTolerer and the table must be known by now: LireNumeros uses both to translate each
    // identifier.
    FEchecs = LireNumeros(AFormateur, FTable);
    FAnnules = LireNumeros(AFormateur, FTable);
}

TPtr<IResultat> CommeResultat(const TPtr<IEditionResultatOperationTableau> &AEdition) {
    return Interroger<IResultat>(AEdition);
}
