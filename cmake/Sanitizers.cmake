# The sanitizer build: AddressSanitizer and UndefinedBehaviorSanitizer on every target.
