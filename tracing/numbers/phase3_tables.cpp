// The digit's tables as the tracing core reads them, and the guide toys' offer.
#include "app/globals.h"
#include "tracing/numbers/numbers.h"
#include "tracing/numbers/numbers_tables.h"

const tracing::DigitTables& phase3_Numbers::digitTables() const {
    return tracing::digitTables(character_);
}

void phase3_Numbers::animal_create() {
    penGrabFlag = true;
    TracingScene::animal_create();
}
